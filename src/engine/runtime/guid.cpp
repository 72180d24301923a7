/*
 * Makes random identifiers and turns their mixed-endian bytes into text and hash codes.
 */
#include "engine/runtime/guid.h"

#include "engine/runtime/encoding/crypto.h"

#include <algorithm>

namespace Engine {

Guid Guid::NewGuid() {
    ByteArray bytes;
    FillStrongRandom(bytes);
    // The third field is little-endian, so its high byte is byte 7: 0xAB becomes 0x4B.
    bytes[7] = (bytes[7] & 0x0F) | 0x40; // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // variant
    return Guid(bytes);
}

std::string Guid::ToString() const {
    ByteArray bytes = m_Bytes;
    std::reverse(&bytes[0], &bytes[4]);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);

    std::string text = ToHex(bytes);
    // Each index counts the hyphens already inserted: 13 is 8 + 1 + 4.
    for (const std::size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, "-");
    return text;
}

std::size_t Guid::GetHashCode() const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()});
}

} // namespace Engine
