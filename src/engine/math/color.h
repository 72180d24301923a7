#pragma once

#include "engine/math/math.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Channels from 0 to 1, as they appear on the screen; the alpha is not premultiplied. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vector4 ToVector() const { return {R, G, B, A}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace Engine
