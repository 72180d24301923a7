#pragma once

#include "engine/runtime/encoding/bytes.h"

#include <cstdint>
#include <string>

namespace Quenwick::User::FirebaseUtils {

using Engine::ToHex;

/// The MD5 of the secret reversed, the text, the text reversed and the secret, as 32 hexadecimal digits.
std::string GetMd5(const std::string& text, const std::string& secret);
/// By characters, not by bytes.
std::string Reverse(const std::string& text);
/// By the device's clock.
std::int64_t GetUnixTime();

} // namespace Quenwick::User::FirebaseUtils
