#pragma once

#include "engine/runtime/encoding/bytes.h"

namespace Engine {

/// Far above any saved record, and low enough that a hostile one cannot exhaust the memory.
inline constexpr std::size_t kDefaultGunzipLimit = std::size_t{16} << 20;

/// One GZip stream (RFC 1952).
Bytes Gzip(ByteView bytes);

/// Throws `FormatError` when the stream is damaged or cut short, or holds more than `sizeLimit` bytes.
Bytes Gunzip(ByteView stream, std::size_t sizeLimit = kDefaultGunzipLimit);

} // namespace Engine
