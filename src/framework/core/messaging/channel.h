#pragma once

#include "framework/core/helpers/string_helper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Orvalis::Framework::Core {

/// The address of a message. Channels are equal when their names hash alike, whatever they carry.
class Channel {
public:
    explicit Channel(std::string_view id) : m_Hash(StringHelper::GetDeterministicHashCode(id)) {}

    std::int32_t GetHashCode() const { return m_Hash; }
    bool operator==(const Channel&) const = default;

private:
    std::int32_t m_Hash;
};

/// A named channel whose messages carry these payloads.
template <class... Payloads>
class MessageChannel final : public Channel {
public:
    explicit MessageChannel(std::string channelName) : Channel(channelName), m_ChannelName(std::move(channelName)) {}

    const std::string& ToString() const { return m_ChannelName; }

private:
    std::string m_ChannelName;
};

struct MessageTargetInfo {};

} // namespace Orvalis::Framework::Core
