#pragma once

#include "framework/core/helpers/string_helper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvalis {

/// A text that is compared by its hash alone.
class HashString {
public:
    explicit HashString(std::string_view stringValue = {})
        : m_StringValue(stringValue), m_Hash(Framework::Core::StringHelper::GetDeterministicHashCode(stringValue)) {}

    std::int32_t GetHashCode() const { return m_Hash; }
    const std::string& ToString() const { return m_StringValue; }
    bool operator==(const HashString& other) const { return m_Hash == other.m_Hash; }

private:
    std::string m_StringValue;
    std::int32_t m_Hash;
};

} // namespace Orvalis
