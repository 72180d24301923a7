/*
 * Computes a salted MD5 digest, reverses text and reads the clock.
 */
#include "game/data/cloud/firebase_utils.h"

#include "engine/runtime/date_time.h"
#include "engine/runtime/encoding/crypto.h"
#include "engine/runtime/encoding/utf.h"

#include <algorithm>

using namespace Engine;

namespace Quenwick::User::FirebaseUtils {

std::string GetMd5(const std::string& text, const std::string& secret) {
    // For the text "ab" and the secret "xy" the digest covers "yxabbaxy"; another order would give
    // other digests.
    return ToHex(Md5(AsBytes(Reverse(secret) + text + Reverse(text) + secret)));
}

std::string Reverse(const std::string& text) {
    // Reversing the UTF-8 bytes themselves would break multi-byte characters.
    std::u32string characters = ToUtf32(text);
    std::ranges::reverse(characters);
    return ToUtf8(characters);
}

std::int64_t GetUnixTime() {
    return DateTime::UtcNow().ToUnixSeconds();
}

} // namespace Quenwick::User::FirebaseUtils
