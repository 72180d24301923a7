#pragma once

#include "engine/animation/animation_event.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>

namespace Orvalis::Framework::Core {

using IntEvent = Engine::Event<int>;
using StringEvent = Engine::Event<const std::string&>;
using FloatEvent = Engine::Event<float>;
using BoolEvent = Engine::Event<bool>;
using AnimationEventCallback = Engine::Event<const Engine::AnimationEvent&>;

/// Relays the clip events named "OnAnimationEvent": as their value if they have one, and otherwise whole.
class AnimationEventTrigger final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(int value) const { _IntCallback.Raise(value); }
    void OnAnimationEvent(const std::string& value) const { _StringCallback.Raise(value); }
    void OnAnimationEvent(float value) const { _FloatCallback.Raise(value); }
    void OnAnimationEvent(const Engine::AnimationEvent& value) const { _AnEventCallback.Raise(value); }

    IntEvent _IntCallback;
    StringEvent _StringCallback;
    FloatEvent _FloatCallback;
    AnimationEventCallback _AnEventCallback;

private:
    void ReceiveAnimationEvent(const Engine::AnimationEvent& event) override;
};

} // namespace Orvalis::Framework::Core
