/*
 * Strips prefixes and hash signs from a colour code, cuts it to six or eight digits and leaves the
 * decoding to `Color::Parse`.
 */
#include "framework/core/helpers/color_helper.h"

#include "engine/runtime/format_error.h"

#include <cstddef>
#include <optional>

using namespace Engine;

namespace Orvalis::Framework::Core::Helpers::ColorHelper {

Color HexToColor(std::string hex) {
    constexpr std::size_t kOpaqueLength = 6;
    constexpr std::size_t kLengthWithAlpha = 8;

    for (std::size_t at = 0; (at = hex.find("0x", at)) != std::string::npos;)
        hex.erase(at, 2);
    std::erase(hex, '#');

    // Any other length is cut to six: "1122334" is read as "112233".
    const std::string digits = hex.size() == kLengthWithAlpha ? hex : hex.substr(0, kOpaqueLength);
    const std::optional<Color> color = Color::Parse("#" + digits);
    // The length test refuses "FFF" whatever the parser makes of it.
    if (digits.size() < kOpaqueLength || !color)
        throw FormatError("\"" + hex + "\" is not a colour code");
    return *color;
}

} // namespace Orvalis::Framework::Core::Helpers::ColorHelper
