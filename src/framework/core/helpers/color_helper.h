#pragma once

#include "engine/math/color.h"

#include <string>

namespace Orvalis::Framework::Core::Helpers::ColorHelper {

inline constexpr Engine::Color COLOR_DISABLED{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f};
inline constexpr Engine::Color COLOR_DISABLED2{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
inline constexpr Engine::Color COLOR_WHITE{1, 1, 1, 1};
inline constexpr Engine::Color COLOR_AG{1, 0, 0, 1};
inline constexpr Engine::Color COLOR_SG{1, 252 / 255.0f, 0, 1};
inline constexpr Engine::Color COLOR_HG{0, 1, 1, 1};
inline constexpr Engine::Color COLOR_MG{0, 1, 0, 1};

/// Reads "RRGGBB", with an alpha only if exactly two more digits follow. Every "0x" and "#" is ignored.
/// Throws `Engine::FormatError`.
Engine::Color HexToColor(std::string hex);

} // namespace Orvalis::Framework::Core::Helpers::ColorHelper
