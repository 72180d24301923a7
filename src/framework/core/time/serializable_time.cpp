/*
 * Stores both time types as a single tick count under the same field name, which saved data
 * depends on.
 */
#include "framework/core/time/serializable_time.h"

#include "engine/serialization/codecs.h"

namespace Orvalis::Framework::Core::Serialization {

void SerializableDateTime::Fields(Engine::FieldList& fields) {
    fields.Add("_ticks", m_Ticks);
}

void SerializableTimeSpan::Fields(Engine::FieldList& fields) {
    fields.Add("_ticks", m_Ticks);
}

} // namespace Orvalis::Framework::Core::Serialization
