/*
 * Fills composite formats such as "{0,8:#,##0.0#}" with arguments. `FormatList` copies plain text
 * and hands each placeholder to `FormatItem`, which splits it, asks the argument for its text and
 * pads that. `FormatArg::Text` picks the `ValueText` overload for the stored type, and patterned
 * numbers end in `FormatNumber`, which works on decimal digits as text. Bad patterns, indexes and
 * braces throw `FormatError`.
 */
#include "engine/runtime/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t kGroupSize = 3;

/// The text before the first separator and the text after it, which is empty when there is no separator.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

std::string WholeDigits(std::string_view digits, std::string_view pattern) {
    const std::size_t required = std::ranges::count(pattern, '0');
    // A lone zero counts as no digits, so 0.5 under "#.##" becomes ".5", while each `0` in the
    // pattern brings back one digit.
    std::string text = fmt::format("{:0>{}}", digits == "0" ? "" : digits, required);
    if (pattern.find(',') != pattern.npos) {
        // Works from the right, so an inserted comma does not move the places still to come:
        // "1234567" becomes "1234,567" and then "1,234,567".
        for (std::size_t end = text.size(); end > kGroupSize; end -= kGroupSize)
            text.insert(end - kGroupSize, ",");
    }
    return text;
}

std::string FractionDigits(std::string_view digits, std::string_view pattern) {
    // Where nothing is found, npos + 1 wraps to a length of zero.
    const std::string_view significant = digits.substr(0, digits.find_last_not_of('0') + 1);
    // Pads with zeros up to the last `0` of the pattern. Under "0##", "250" gives "25" and an
    // empty fraction gives "0".
    return fmt::format("{:0<{}}", significant, pattern.rfind('0') + 1);
}

std::string FormatNumber(Decimal number, std::string_view pattern) {
    const auto [wholePattern, fractionPattern] = Split(pattern, '.');
    if (wholePattern.find_first_not_of("#0,") != pattern.npos ||
        fractionPattern.find_first_not_of("#0") != pattern.npos)
        throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));

    const int places = static_cast<int>(fractionPattern.size());
    // Rounding comes before the split so that a carry reaches the whole part: 9.996 under "0.00"
    // becomes "10.00".
    const std::string rounded = number.Round(places, MidpointRounding::AwayFromZero).ToString();
    const std::string sign = rounded.starts_with('-') ? "-" : "";
    const auto [whole, fraction] = Split(std::string_view(rounded).substr(sign.size()), '.');
    const std::string fractionText = FractionDigits(fraction, fractionPattern);
    return sign + WholeDigits(whole, wholePattern) + (fractionText.empty() ? "" : ".") + fractionText;
}

std::string ValueText(const std::string& text, std::string_view) {
    return text;
}

std::string ValueText(Decimal number, std::string_view pattern) {
    return pattern.empty() ? number.ToString() : FormatNumber(number, pattern);
}

template <std::floating_point T>
std::string ValueText(T number, std::string_view pattern) {
    // Infinities and NaN have no decimal digits to lay out, so they are written plainly even when
    // there is a pattern.
    if (pattern.empty() || !std::isfinite(number))
        return fmt::format("{}", number);
    if constexpr (std::same_as<T, float>)
        return FormatNumber(Decimal::FromFloat(number), pattern);
    return FormatNumber(Decimal::FromDouble(number), pattern);
}

int ItemNumber(std::string_view text) {
    // The 16 bits bound both index and width: a width of 40000 is refused instead of padding that
    // far.
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses empty text and leftovers as well, so "1x" and " 5" with its space both throw.
    if (error != std::errc() || end != text.data() + text.size())
        throw FormatError(fmt::format("\"{}\" in a placeholder is not a number", text));
    return number;
}

/// `item` is what stands between a pair of braces.
std::string FormatItem(std::string_view item, std::span<const FormatArg> args) {
    // The colon is split off first, because a pattern may hold commas of its own: "0:#,##0" has no
    // width.
    const auto [head, pattern] = Split(item, ':');
    const auto [indexText, widthText] = Split(head, ',');
    const int index = ItemNumber(indexText);
    if (index < 0 || std::cmp_greater_equal(index, args.size()))
        throw FormatError(fmt::format("There is no argument for the placeholder {{{}}}", item));

    const std::string text = args[index].Text(pattern);
    const int width = widthText.empty() ? 0 : ItemNumber(widthText);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string FormatArg::Text(std::string_view pattern) const {
    return std::visit([pattern](const auto& value) { return ValueText(value, pattern); }, m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        std::size_t length = 1;
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            length = 2;
        } else if (rest.front() == '{' && rest.find('}') != rest.npos) {
            // Counts both braces. For "{0:0.0}" the length is 7, and the five characters between
            // them form the item.
            length = rest.find('}') + 1;
            text += FormatItem(rest.substr(1, length - 2), args);
        } else if (rest.front() == '{' || rest.front() == '}') {
            throw FormatError(fmt::format("A brace has no partner in \"{}\"", format));
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

} // namespace Engine
