#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "game/gameplay/run/gameplay_state.h"

namespace Gameplay {

class GameplayDirector;

/// A service of the main scene that follows the run's state for as long as it is initialised.
class GameplayStateListener : public Engine::Component, public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

protected:
    virtual void OnGameplayStateChanged(GameplayState state) = 0;

    Engine::Ref<GameplayDirector> m_GameplayDirector;
};

} // namespace Gameplay
