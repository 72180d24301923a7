#pragma once

#include "game/gameplay/gameplay_object.h"
#include "game/gameplay/objects/trap_trigger.h"

#include <vector>

namespace Gameplay {

/// An object that listens to its triggers for as long as it is a part of a level.
class TriggeredObject : public GameplayObject {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    virtual void OnTrapTriggerEnter(TrapTrigger& trigger, Engine::Collider& other) = 0;

protected:
    std::vector<Engine::Ref<TrapTrigger>> m_Triggers;
};

} // namespace Gameplay
