/*
 * Checks the text that numbers, enums and decimals give under a pattern, the filling of
 * placeholders, and decimal arithmetic. FormatArg cases test single values, and Format then
 * combines such values with alignment and literal braces.
 */
#include "engine/runtime/format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Engine;

namespace {

enum class Shade { None = -1, Light, Dark };

TEST(Format, WritesNumbersByPattern) {
    // Rounding works on the shortest digits that identify a float and takes halves away from zero:
    // 2.675f is stored slightly below 2.675, yet gives 2.68. A value that rounds to zero loses its
    // sign.
    const struct {
        FormatArg Value;
        const char* Pattern;
        const char* Text;
    } cases[] = {
        {10.0f, "0.##", "10"},
        {1.5f, "0.##", "1.5"},
        {0.009f, "0.##", "0.01"},
        {2.675f, "0.##", "2.68"},
        {-0.001f, "0.##", "0"},
        {0.25f, "0.0", "0.3"},
        {9.96, "0.0", "10.0"},
        {0.5f, "#.00", ".50"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {-1000, "#,##0", "-1,000"},
        {INT64_MIN, "#,##0", "-9,223,372,036,854,775,808"},
        {7, "00", "07"},
        {1e20f, "0", "100000000000000000000"},
        {1e-45f, "0.###", "0"},
        {0.1f, "", "0.1"},
        {true, "", "True"},
        {false, "", "False"},
        {Shade::None, "", "None"},
        {Shade::Dark, "", "Dark"},
        {static_cast<Shade>(7), "00", "07"},
        {Decimal(150, 2), "", "1.50"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(value.Text(pattern), text) << pattern;
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{0}{1:#,##0}{2}", "$", 1234567, std::string(" gold")), "$1,234,567 gold");
    // Doubled braces are literal, so {{{1}}} is a placeholder within braces. A positive width
    // aligns right, a negative one left.
    EXPECT_EQ(Format("{{{1}}} [{0,3}] [{0,-4:0.0}]", 5, "x"), "{x} [  5] [5.0 ]");
}

TEST(Format, RefusesMalformedFormats) {
    // One argument is passed, so index 1 is already out of range; the last index does not fit into
    // 32 bits.
    for (const char* format : {"{1}", "{-1}", "{", "}", "{0", "{}", "{a}", "{0,x}", "{0:q}", "{99999999999}"})
        EXPECT_THROW(Format(format, 5), FormatError) << format;
}

TEST(Decimal, RoundsTheDigitsThatAFloatShowsWithHalvesToEven) {
    // Here halves go to the even digit, unlike in the patterns above: 2.665 gives 2.66, while
    // 2.675 gives 2.68.
    for (const auto& [value, text] : {std::pair{2.665f, "2.66"}, {2.675f, "2.68"}, {-0.135f, "-0.14"}, {3.0f, "3"}})
        EXPECT_EQ(Decimal::FromFloat(value).Round(2).ToString(), text);
}

TEST(Decimal, MultipliesPricesExactly) {
    EXPECT_EQ((Decimal::Parse("0.99") * Decimal::Parse("0.7")).ToString(), "0.693");
    // The full product is 922337203685477580700; the expected text is that value rounded to 18
    // significant digits.
    EXPECT_EQ((Decimal(INT64_MAX) * Decimal(100)).ToString(), "922337203685477581000");
    // Equality compares values, not scales: 150 with two decimals equals 15 with one.
    EXPECT_EQ(Decimal::Parse("-1.50"), Decimal(-15, 1));
    for (const char* text : {"", ".", "1.2.3", "1,5", ".-5", "99999999999999999999"})
        EXPECT_THROW(Decimal::Parse(text), FormatError) << text;
}

} // namespace
