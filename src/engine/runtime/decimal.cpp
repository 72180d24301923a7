/*
 * Keeps a number as 64-bit units and a power of ten, and does rounding and multiplication in 128
 * bits before narrowing again. Binary floating point is printed in scientific notation and read
 * back through `Parse`.
 */
#include "engine/runtime/decimal.h"

#include "engine/runtime/format_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

using Wide = __int128;

constexpr int kWideDigits = 38;

Wide Magnitude(Wide value) {
    return value < 0 ? -value : value;
}

// `count` must be at least 1: with a divisor of 1, half of it is 0 and an exact value would pass
// for a tie. Dropping one digit of 125 leaves 12 with `ToEven`, as 12 is even, and 13 with
// `AwayFromZero`.
Wide DropDigits(Wide units, int count, MidpointRounding midpoint) {
    Wide divisor = 1;
    for (int i = 0; i < std::min(count, kWideDigits); ++i)
        divisor *= 10;

    const Wide kept = units / divisor;
    const Wide dropped = Magnitude(units % divisor);
    const bool tieGoesUp = midpoint == MidpointRounding::AwayFromZero || kept % 2 != 0;
    const bool up = dropped > divisor / 2 || (dropped == divisor / 2 && tieGoesUp);
    // The sign comes from `units` because `kept` may be 0: -7 less one digit becomes -1.
    return up ? kept + (units < 0 ? -1 : 1) : kept;
}

} // namespace

Decimal Decimal::Parse(std::string_view text) {
    std::string digits(text);
    std::size_t places = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        places = digits.size() - point;
    }

    std::int64_t units = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), units);
    // Parsing must reach the string's end, which rules out spaces or a second point. ".-5" needs
    // its own test, since without the point it reads as -5.
    if (error != std::errc() || *end != '\0' || text.starts_with(".-"))
        throw FormatError(fmt::format("\"{}\" is not a decimal number", text));
    return Decimal(units, static_cast<int>(places));
}

Decimal Decimal::FromFloat(float value) {
    return FromBinary(value, 7);
}

Decimal Decimal::FromDouble(double value) {
    return FromBinary(value, 15);
}

Decimal Decimal::Round(int places, MidpointRounding midpoint) const {
    if (places >= m_Places)
        return *this;
    return Decimal(static_cast<std::int64_t>(DropDigits(m_Units, m_Places - places, midpoint)), places);
}

std::string Decimal::ToString() const {
    // Padded to one digit more than the places, so that 5 units with 2 places become "005" and
    // then "0.05".
    std::string text = fmt::format("{:0{}}", static_cast<std::uint64_t>(Magnitude(m_Units)), std::max(m_Places, 0) + 1);
    if (m_Places > 0)
        text.insert(text.size() - m_Places, ".");
    else if (m_Units != 0)
        text.append(-m_Places, '0');
    return m_Units < 0 ? "-" + text : text;
}

Decimal Decimal::operator*(Decimal other) const {
    const Wide product = Wide{m_Units} * other.m_Units;
    int excess = 0;
    // Stops below INT64_MAX, not at it, which leaves room for rounding up by one.
    for (Wide rest = Magnitude(product); rest >= INT64_MAX; rest /= 10)
        ++excess;
    const Wide units = excess > 0 ? DropDigits(product, excess, MidpointRounding::ToEven) : product;
    return Decimal(static_cast<std::int64_t>(units), m_Places + other.m_Places - excess);
}

bool Decimal::operator==(const Decimal& other) const {
    const Decimal left = WithoutTrailingZeros();
    const Decimal right = other.WithoutTrailingZeros();
    return left.m_Units == right.m_Units && left.m_Places == right.m_Places;
}

Decimal Decimal::FromBinary(double value, int significantDigits) {
    if (!std::isfinite(value))
        throw std::domain_error(fmt::format("{} has no decimal value", value));

    const std::string text = fmt::format("{:.{}e}", value, significantDigits - 1);
    const std::size_t exponent = text.find('e');
    Decimal result = Parse(text.substr(0, exponent));
    // 0.1f is printed as "1.000000e-01": 1000000 units with 6 places, 7 after the exponent, and
    // trimmed to 1 unit with 1 place.
    result.m_Places -= std::stoi(text.substr(exponent + 1));
    return result.WithoutTrailingZeros();
}

Decimal Decimal::WithoutTrailingZeros() const {
    // Zero divides by ten forever, so the loop below would not end.
    if (m_Units == 0)
        return {};
    Decimal result = *this;
    for (; result.m_Units % 10 == 0; result.m_Units /= 10)
        --result.m_Places;
    return result;
}

} // namespace Engine
