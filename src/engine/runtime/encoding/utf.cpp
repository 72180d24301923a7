/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and escapes it for display. UTF-8 is decoded one
 * code point at a time by `TakeCodePoint`, which consumes at least one byte per call, so the loops
 * over it end. UTF-16 is reached by way of UTF-32, and both `ToUtf8` overloads check each code
 * before `Append` encodes it. `DecodeText` picks the decoding by the byte-order mark.
 */
#include "engine/runtime/encoding/utf.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstC1Control = 0x80;
constexpr char32_t kLastC1Control = 0x9F;

/// The lowest code point that takes as many continuation bytes as the index.
constexpr std::array<char32_t, 4> kLowestWithTail = {0, 0x80, 0x800, kFirstPaired};

bool IsSurrogate(char32_t code, char32_t first) {
    return code >= first && code < first + kSurrogateCount;
}

char32_t Validated(char32_t code) {
    const bool valid =
        code <= kLastCodePoint && !IsSurrogate(code, kHighSurrogates) && !IsSurrogate(code, kLowSurrogates);
    return valid ? code : kReplacement;
}

// Takes one code point off the front of `text`, which must not be empty. Malformed input yields
// U+FFFD, with the bytes accepted so far consumed.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a
    // longer one. A single one marks a continuation byte, which cannot begin a sequence.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // Keeps the payload bits of the lead. For C3 A9 the length is 2, the mask 0x1F leaves 3, and
    // the next byte adds 0x29, which makes 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, so that it is decoded afresh: E2 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a code spelled with more bytes than it needs, such as C0 80 for zero.
    return code >= kLowestWithTail[length - 1] ? Validated(code) : kReplacement;
}

// Expects a validated code, since the lead of four bytes has no room for much larger ones. U+20AC
// needs two continuation bytes and becomes E2 82 AC.
void Append(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeads = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t tail = kLeads.size() - 1;
    // Ends at index 0 at the latest, where the lowest code point is 0.
    while (code < kLowestWithTail[tail])
        --tail;
    text += static_cast<char>(kLeads[tail] | code >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
}

/// Appends the sequence of one code point, or its escape if it is a control character.
void AppendPrintable(std::string& printed, char32_t code, std::string_view sequence) {
    const auto number = static_cast<std::uint32_t>(code);
    if (code == '\n')
        printed += "\\n";
    else if (code == '\r')
        printed += "\\r";
    else if (code == '\t')
        printed += "\\t";
    else if (code < kFirstPrintable || code == kDelete)
        printed += fmt::format("\\x{:02x}", number);
    else if (code >= kFirstC1Control && code <= kLastC1Control)
        printed += fmt::format("\\u{{{:x}}}", number);
    else
        printed += sequence;
}

} // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    while (!text.empty())
        codes += TakeCodePoint(text);
    return codes;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : ToUtf32(text)) {
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 lies 0xF600 above the first paired code, which gives D83D here and DE00
            // below. The low half can skip the subtraction because 0x10000 is a multiple of 0x400.
            units += static_cast<char16_t>(kHighSurrogates + (code - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + code % kSurrogateCount);
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text)
        Append(result, Validated(code));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Joins a high surrogate with the low one after it and steps over the second unit. A
        // surrogate without its partner goes on unchanged, and `Validated` turns it into U+FFFD.
        if (IsSurrogate(code, kHighSurrogates) && i + 1 < text.size() && IsSurrogate(text[i + 1], kLowSurrogates))
            code = kFirstPaired + (code - kHighSurrogates) * kSurrogateCount + (text[++i] - kLowSurrogates);
        Append(result, Validated(code));
    }
    return result;
}

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text))
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes, ByteOrder order) {
    const std::size_t high = order == ByteOrder::LittleEndian ? 1 : 0;
    std::u16string units;
    // The casts to unsigned keep a byte of 0x80 or more from spreading its sign bit over the other
    // half.
    for (; bytes.size() >= 2; bytes.remove_prefix(2))
        units += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[high]) << 8 |
                                       static_cast<std::uint8_t>(bytes[1 - high]));
    // An odd byte at the end is half a unit and counts as one malformed character.
    if (!bytes.empty())
        units += static_cast<char16_t>(kReplacement);
    return ToUtf8(units);
}

std::string Printable(std::string_view text) {
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::string printed;
    printed.reserve(text.size());
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t code = TakeCodePoint(rest);
        const std::string_view sequence = text.substr(0, text.size() - rest.size());
        // A U+FFFD that the text really contains is sound and is kept; the comparison with its
        // encoded form tells it from one that stands for an error.
        if (code == kReplacement && sequence != kEncodedReplacement) {
            // Only the first byte is known to be wrong: the next one may begin a sound sequence.
            printed += fmt::format("\\x{:02x}", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
        } else {
            AppendPrintable(printed, code, sequence);
            text = rest;
        }
    }
    return printed;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return FromUtf16Bytes(bytes.substr(2), ByteOrder::LittleEndian);
    if (bytes.starts_with("\xFE\xFF"))
        return FromUtf16Bytes(bytes.substr(2), ByteOrder::BigEndian);
    return std::string(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
}

} // namespace Engine
