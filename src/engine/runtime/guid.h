#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// A 128-bit identifier. The default one, all zero, stands for none.
class Guid {
public:
    /// The binary layout: a field of four bytes and two of two bytes, each little-endian, then eight bytes in order.
    using ByteArray = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const ByteArray& bytes) : m_Bytes(bytes) {}

    /// A version 4 identifier from the strong random source; the seeded `Random` is not disturbed.
    static Guid NewGuid();

    constexpr bool IsEmpty() const { return *this == Guid(); }
    constexpr const ByteArray& ToByteArray() const { return m_Bytes; }
    /// The 36-character form, hyphenated and in lower case.
    std::string ToString() const;
    std::size_t GetHashCode() const;

    constexpr auto operator<=>(const Guid&) const = default;

private:
    ByteArray m_Bytes{};
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const { return guid.GetHashCode(); }
};
