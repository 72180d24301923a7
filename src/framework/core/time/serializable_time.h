/*
 * Wraps a date and a time span so that each can be stored as one integer. The constructors take
 * the ticks out of the engine's type, and the getters and conversions build that type again from
 * them. Text, hash and equality all rest on the same ticks.
 */
#pragma once

#include "engine/runtime/date_time.h"
#include "framework/core/namespaces.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class FieldList;
}

/// Times as stored fields: {"_ticks": ticks of 100 nanoseconds}.
namespace Orvalis::Framework::Core::Serialization {

class SerializableDateTime {
public:
    // Not explicit, so a DateTime can be passed or assigned directly where this type is expected.
    SerializableDateTime(Engine::DateTime dateTime = {}) : m_Ticks(dateTime.Ticks()) {}

    void Fields(Engine::FieldList& fields);

    Engine::DateTime GetDateTime() const { return Engine::DateTime(m_Ticks); }
    operator Engine::DateTime() const { return GetDateTime(); }

    // Equality compares the same ticks, so equal values have equal hashes.
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(m_Ticks); }
    std::string ToString() const { return GetDateTime().ToString(); }
    bool operator==(const SerializableDateTime&) const = default;

private:
    std::int64_t m_Ticks;
};

class SerializableTimeSpan {
public:
    SerializableTimeSpan() = default;
    // A span of 1.5 seconds is kept as 15,000,000 ticks. Unlike the date, a span has to be wrapped
    // explicitly.
    explicit SerializableTimeSpan(Engine::TimeSpan timeSpan) : m_Ticks(timeSpan.Ticks()) {}

    void Fields(Engine::FieldList& fields);

    Engine::TimeSpan GetTimeSpan() const { return Engine::TimeSpan(m_Ticks); }
    operator Engine::TimeSpan() const { return GetTimeSpan(); }

    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(m_Ticks); }
    std::string ToString() const { return GetTimeSpan().ToString(); }
    bool operator==(const SerializableTimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace Orvalis::Framework::Core::Serialization
