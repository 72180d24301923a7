/*
 * Hashes text by feeding its UTF-16 units alternately into two lanes, which are combined at the
 * end.
 */
#include "framework/core/helpers/string_helper.h"

#include "engine/runtime/encoding/utf.h"

#include <array>
#include <cstddef>
#include <string>

namespace Orvalis::Framework::Core::StringHelper {

std::int32_t GetDeterministicHashCode(std::string_view text) {
    constexpr std::uint32_t kSeed = 0x15051505;
    constexpr std::uint32_t kMultiplier = 33;
    constexpr std::uint32_t kOddLaneWeight = 0x5D588B65;

    // Lanes alternate by code unit, so hashing the bytes directly would change the results for
    // non-ASCII text.
    const std::u16string units = Engine::ToUtf16(text);
    std::array lanes{kSeed, kSeed};
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t& lane = lanes[i % 2];
        // Unsigned overflow wraps by definition, which keeps the result reproducible.
        lane = (lane * kMultiplier) ^ units[i];
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * kOddLaneWeight);
}

} // namespace Orvalis::Framework::Core::StringHelper
