#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Every `std::string` of the program holds UTF-8. These conversions never fail: what is malformed becomes U+FFFD.

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

enum class ByteOrder { LittleEndian, BigEndian };

/// UTF-16 as bytes, without a byte-order mark.
std::string ToUtf16Bytes(std::string_view text);
std::string FromUtf16Bytes(std::string_view bytes, ByteOrder order = ByteOrder::LittleEndian);

/// Reads bytes as UTF-8, or as UTF-16 when their byte-order mark says so. The mark is dropped.
std::string DecodeText(std::string_view bytes);

} // namespace Engine
