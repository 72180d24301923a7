#pragma once

#include "engine/math/color.h"

#include <string>

namespace Orvalis::Framework::Core::Helpers::ColorHelper {

/// Reads "RRGGBB", with an alpha only if exactly two more digits follow. Every "0x" and "#" is ignored.
/// Throws `Engine::FormatError`.
Engine::Color HexToColor(std::string hex);

inline const Engine::Color COLOR_DISABLED = HexToColor("80808080");
inline const Engine::Color COLOR_DISABLED2 = HexToColor("C8C8C880");
inline const Engine::Color COLOR_WHITE = HexToColor("FFFFFFFF");
inline const Engine::Color COLOR_AG = HexToColor("ff0000");
inline const Engine::Color COLOR_SG = HexToColor("fffc00");
inline const Engine::Color COLOR_HG = HexToColor("00ffff");
inline const Engine::Color COLOR_MG = HexToColor("00ff00");

} // namespace Orvalis::Framework::Core::Helpers::ColorHelper
