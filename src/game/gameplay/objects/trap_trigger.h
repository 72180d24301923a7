#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace Gameplay {

/// Passes on what enters the trigger collider of its object to the trap or booster that it is a part of.
class TrapTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter(const Engine::Ref<Engine::Collider>& other) override { OnTrigger.Raise(*this, *other); }

    Engine::Event<TrapTrigger&, Engine::Collider&> OnTrigger;
};

} // namespace Gameplay
