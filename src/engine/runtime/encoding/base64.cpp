/*
 * Converts bytes to padded Base64 and back with OpenSSL's block functions, into buffers sized
 * beforehand.
 */
#include "engine/runtime/encoding/base64.h"

#include "engine/runtime/format_error.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Engine {

std::string ToBase64(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // Also writes a closing zero, which lands on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    // The library's decoder takes padding anywhere and counts it as data, so the form is checked here.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet; only "", "=" or "==" may remain.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw FormatError("The text is not valid Base64");

    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // Each padding character was decoded as a zero byte: "TQ==" gives three bytes, of which one is
    // kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Engine
