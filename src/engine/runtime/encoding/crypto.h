#pragma once

#include "engine/runtime/encoding/bytes.h"

#include <array>

namespace Engine {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

/// AES-256 in CBC mode with PKCS#7 padding. Throws `std::invalid_argument` for a key or vector of the wrong size.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);

/// Also throws `FormatError` when the bytes do not decrypt with this key.
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

/// For deriving names and record keys; it protects nothing against an attacker.
std::array<std::uint8_t, 16> Md5(ByteView bytes);

/// Unpredictable bytes, independent of the seeded `Random`.
void FillStrongRandom(std::span<std::uint8_t> bytes);

} // namespace Engine
