#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Orvalis::Framework::Core {

/// Raises the engine's lifecycle calls as events, for listeners that are not components. It survives scene loads.
class LifecycleDispatcher final : public Engine::Component {
public:
    /// The one in the loaded scenes, or a new one.
    static Engine::Ref<LifecycleDispatcher> Instance();

    Engine::Event<> OnAwake;
    Engine::Event<> OnStart;
    Engine::Event<> OnUpdate;

private:
    void Awake() override;
    void Start() override { OnStart.Raise(); }
    void Update() override { OnUpdate.Raise(); }
};

} // namespace Orvalis::Framework::Core
