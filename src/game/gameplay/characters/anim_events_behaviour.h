#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"

namespace Gameplay {

/// Reports when the animator leaves the state that it is attached to.
class AnimEventsBehaviour final : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator&) override { OnStateExitAction.Raise(); }

    Engine::Event<> OnStateExitAction;
};

} // namespace Gameplay
