#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class MidpointRounding { ToEven, AwayFromZero };

/// An exact decimal number of up to 18 significant digits, for prices and for rounding what the player reads.
/// It remembers its places: 1.50 equals 1.5 but is written "1.50".
class Decimal {
public:
    constexpr Decimal() = default;
    /// The number `units` / 10^`places`: `Decimal(199, 2)` is 1.99.
    constexpr explicit Decimal(std::int64_t units, int places = 0) : m_Units(units), m_Places(places) {}

    /// Reads digits with an optional minus and point, such as "-12.50". Throws `FormatError`.
    static Decimal Parse(std::string_view text);
    /// Rounds to the 7 (15) digits that the type can be trusted with. Throws `std::domain_error` unless finite.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    /// The nearest number with at most that many places.
    Decimal Round(int places, MidpointRounding midpoint = MidpointRounding::ToEven) const;

    /// With a point and without grouping.
    std::string ToString() const;

    Decimal operator*(Decimal other) const;
    bool operator==(const Decimal& other) const;

private:
    static Decimal FromBinary(double value, int significantDigits);
    Decimal WithoutTrailingZeros() const;

    std::int64_t m_Units = 0;
    int m_Places = 0; ///< Negative for a large number that ends in zeros.
};

} // namespace Engine
