#include "framework/core/components/animation_event_trigger.h"

namespace Orvalis::Framework::Core {

void AnimationEventTrigger::ReceiveAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.Name != "OnAnimationEvent")
        return;

    if (event.Int)
        OnAnimationEvent(*event.Int);
    else if (event.Float)
        OnAnimationEvent(*event.Float);
    else if (event.String)
        OnAnimationEvent(*event.String);
    else
        OnAnimationEvent(event);
}

} // namespace Orvalis::Framework::Core
