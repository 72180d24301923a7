#pragma once

#include "engine/runtime/encoding/bytes.h"

namespace Engine {

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);

/// Throws `FormatError` for anything but that form.
Bytes FromBase64(std::string_view text);

} // namespace Engine
