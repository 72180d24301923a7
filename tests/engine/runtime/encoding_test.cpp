/*
 * Checks the conversions between bytes and text, along with compression, hashing, encryption and
 * identifiers. Most tests compare with fixed vectors or make a round trip, then feed damaged input
 * and expect either an exception or a visible replacement. ToHex and AsBytes serve throughout to
 * compare bytes and to name a failing case.
 */
#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/encoding/crypto.h"
#include "engine/runtime/encoding/gzip.h"
#include "engine/runtime/encoding/utf.h"
#include "engine/runtime/format_error.h"
#include "engine/runtime/guid.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Engine;
using testing::ElementsAreArray;

namespace {

TEST(Base64, MatchesThePublishedVectorsBothWays) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_THAT(FromBase64(text), ElementsAreArray(AsBytes(plain)));
    }
}

TEST(Base64, RefusesMalformedText) {
    // Covers wrong lengths, padding that is misplaced or followed by more data, a character of the
    // URL alphabet, and a leading space, which is not skipped.
    for (const char* text : {"Z", "Zg=", "Z===", "====", "Zg=a", "Zg==Zg==", "Zm-v", " Zm9"})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Utf, ConvertsEveryLengthOfSequence) {
    const std::string text = "aé€😀";
    EXPECT_EQ(ToUtf32(text), U"aé€😀");
    EXPECT_EQ(ToUtf16(text), u"aé€😀");
    // The bytes are little-endian: U+20AC gives ac20, and the emoji becomes the surrogate pair
    // D83D DE00, written as 3dd8 00de.
    EXPECT_EQ(ToHex(AsBytes(ToUtf16Bytes(text))), "6100e900ac203dd800de");
    EXPECT_EQ(FromUtf16Bytes(ToUtf16Bytes(text)), text);
}

TEST(Utf, ReplacesWhatIsMalformed) {
    // A stray continuation byte, an overlong form, a cut sequence, an encoded surrogate, a value
    // above U+10FFFF and an impossible byte. Each sequence yields one U+FFFD as a whole, not one
    // per byte, and the "!" after it must survive.
    for (const char* text : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(ToUtf32(text + std::string("!")), U"\uFFFD!") << ToHex(AsBytes(text));
    // The first two bytes are a high surrogate without its partner and the third is half a unit,
    // hence two replacements.
    EXPECT_EQ(FromUtf16Bytes("\x3D\xD8!"), "\uFFFD\uFFFD");
}

TEST(Utf, PrintableTextKeepsLettersAndEscapesWhatCouldSteerATerminal) {
    const std::pair<std::string, std::string> cases[] = {
        {"Crème brûlée 😀 \uFFFD", "Crème brûlée 😀 \uFFFD"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"one\nwarning: two\r\t\x7F", "one\\nwarning: two\\r\\t\\x7f"},
        {"\xC2\x9B"
         "31m",
         "\\u{9b}31m"},
        {"\xFF\x80\xC0\xAF\xED\xA0\x80", "\\xff\\x80\\xc0\\xaf\\xed\\xa0\\x80"},
        {"\xE2\x82!\xF0\x9F\x98", "\\xe2\\x82!\\xf0\\x9f\\x98"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(Printable(text), printed) << ToHex(AsBytes(text));
}

TEST(Utf, FollowsTheByteOrderMark) {
    // The same character as plain UTF-8, as UTF-8 with a mark, and as UTF-16 in both byte orders.
    for (const char* bytes : {"€", "\xEF\xBB\xBF€", "\xFF\xFE\xAC\x20", "\xFE\xFF\x20\xAC"})
        EXPECT_EQ(DecodeText(bytes), "€");
}

TEST(Gzip, StopsAtTheSizeLimitAndAtDamage) {
    const Bytes plain(100'000, 'a');
    Bytes stream = Gzip(plain);
    EXPECT_EQ(Gunzip(stream, plain.size()), plain);
    // The limit is inclusive: exactly plain.size() bytes pass, and one less is refused.
    EXPECT_THROW(Gunzip(stream, plain.size() - 1), FormatError);

    // Each proper prefix must fail, the empty one and the one lacking just the last byte included.
    for (std::size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(Gunzip(ByteView(stream).first(size)), FormatError) << size;
    // A gzip stream ends with four bytes of CRC and four of length, so the fifth byte from the end
    // belongs to the CRC and the packed data stays intact.
    stream[stream.size() - 5] ^= 1;
    EXPECT_THROW(Gunzip(stream), FormatError) << "the checksum is wrong";
}

TEST(Crypto, Md5MatchesThePublishedVector) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, AesRefusesWrongKeysAndBrokenBlocks) {
    const Bytes key(kAesKeySize, 1);
    const Bytes iv(kAesBlockSize, 2);
    const Bytes cipher = AesEncrypt(AsBytes("gold"), key, iv);
    EXPECT_THAT(AesDecrypt(cipher, key, iv), ElementsAreArray(AsBytes("gold")));
    EXPECT_THROW(AesDecrypt(cipher, Bytes(kAesKeySize, 3), iv), FormatError);
    EXPECT_THROW(AesDecrypt(ByteView(cipher).first(15), key, iv), FormatError);
    // The iv stands in for the key here and has the wrong size. That is a caller's mistake and not
    // bad data, hence the other exception type.
    EXPECT_THROW(AesEncrypt(cipher, iv, iv), std::invalid_argument);
}

TEST(Guid, WritesItsLeadingFieldsLittleEndian) {
    // The first three fields are reversed (bytes 0 to 3 print as 03020100), while the last eight
    // bytes keep their order.
    EXPECT_EQ(Guid({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}).ToString(),
              "03020100-0504-0706-0809-0a0b0c0d0e0f");
    // The 4 is the version digit of a random GUID, and [89ab] are the digits that its variant bits
    // allow.
    EXPECT_THAT(Guid::NewGuid().ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

} // namespace
