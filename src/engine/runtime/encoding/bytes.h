/*
 * Gives bytes an owning and a borrowing type, and turns text into a borrowed view and a view into
 * hexadecimal text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Copies nothing: the view points into the storage of `text`, which must outlive it.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Two lower-case hexadecimal digits for each byte.
inline std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

} // namespace Engine
