#pragma once

#include "engine/runtime/guid.h"

#include <string>
#include <string_view>

/// A GUID as 22 characters: its bytes in Base64, with "-" for "+", "_" for "/" and no padding.
namespace Quenwick::Settings::ShortGuid {

std::string Encode(const Engine::Guid& guid);

/// Throws `Engine::FormatError`.
Engine::Guid Decode(std::string_view text);

} // namespace Quenwick::Settings::ShortGuid
