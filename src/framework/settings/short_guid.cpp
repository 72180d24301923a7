/*
 * Converts between a GUID's 16 bytes and a 22-character text by trimming and restoring Base64
 * padding.
 */
#include "framework/settings/short_guid.h"

#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/format_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

using namespace Engine;

namespace Quenwick::Settings::ShortGuid {
namespace {
constexpr std::size_t kLength = 22;
}

// 16 bytes make 24 Base64 characters, of which the last two are "=" padding; the first 22 hold all
// the data.
std::string Encode(const Guid& guid) {
    std::string text = ToBase64(guid.ToByteArray()).substr(0, kLength);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

Guid Decode(std::string_view text) {
    if (text.size() != kLength)
        throw FormatError(fmt::format("The ID \"{}\" has {} characters instead of {}", text, text.size(), kLength));

    // With the padding back, 22 + 2 = 24 characters decode to 5 * 3 + 1 = 16 bytes, which exactly
    // fill `bytes`. The length check above is what keeps the copy within it.
    std::string base64 = fmt::format("{}==", text);
    std::ranges::replace(base64, '-', '+');
    std::ranges::replace(base64, '_', '/');
    Guid::ByteArray bytes{};
    std::ranges::copy(FromBase64(base64), bytes.begin());
    return Guid(bytes);
}

} // namespace Quenwick::Settings::ShortGuid
