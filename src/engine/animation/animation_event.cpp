/*
 * Binds an event's time, name and three optional values to their keys in serialized data.
 */
#include "engine/animation/animation_event.h"

#include "engine/serialization/codecs.h"

namespace Engine {

void AnimationEvent::Fields(FieldList& fields) {
    fields.Add("time", Time);
    fields.Add("name", Name);
    fields.Add("int", Int);
    fields.Add("float", Float);
    fields.Add("string", String);
}

} // namespace Engine
