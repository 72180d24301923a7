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

/// The text as it may reach a terminal: what is not UTF-8, byte by byte, and every control character are written as
/// escapes (`\xff`, `\x1b`, `\x00`, `\n`, `\u{9b}`), so that text from a file can neither steer the terminal nor
/// forge another line. The rest, accents included, stays as it is.
std::string Printable(std::string_view text);

/// Reads bytes as UTF-8, or as UTF-16 when their byte-order mark says so. The mark is dropped.
std::string DecodeText(std::string_view bytes);

} // namespace Engine
