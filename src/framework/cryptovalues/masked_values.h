#pragma once

#include "engine/runtime/date_time.h"
#include "engine/serialization/field_list.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvalis::Framework::CryptoValues::Runtime {

/// An integer that a player cannot find in memory or edit in a save file.
///
/// It is held as three copies, each byte beside its own random mask, and read by majority. It is stored encrypted, as
/// {"m_V": Base64}; an asset may give the plain number.
template <std::signed_integral T>
class MaskedInteger {
public:
    static constexpr std::size_t kCount = 3;
    static constexpr std::size_t kSize = sizeof(T);
    using DataArray = std::array<std::uint8_t, 2 * kCount * kSize>;

    MaskedInteger(T value = 0);

    T Get() const { return Get_Internal(m_DataArray); }
    void Set(T value);
    operator T() const
        requires std::same_as<T, std::int32_t>
    {
        return Get();
    }
    std::string ToString() const { return std::to_string(Get()); }

    /// The value that two copies agree on; the last copy's if all differ.
    static T Get_Internal(const DataArray& dataArray);
    /// Draws the masks for the next `Set`.
    void GenerateRandom();

    /// An empty "m_V" keeps the present value; one that does not decrypt throws.
    void Read(const Engine::Json& json, const Engine::ReadContext& context);
    Engine::Json Write() const;

private:
    DataArray m_DataArray{};
    std::array<std::uint8_t, kCount * kSize> m_Random{};
};

using CInt32 = MaskedInteger<std::int32_t>;
using CLong = MaskedInteger<std::int64_t>;

extern template class MaskedInteger<std::int32_t>;
extern template class MaskedInteger<std::int64_t>;

/// A date and time whose ticks are masked.
class CDateTime {
public:
    CDateTime(Engine::DateTime dateTime = {}) : m_Ticks(dateTime.Ticks()) {}
    explicit CDateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    Engine::DateTime GetDateTime() const { return Engine::DateTime(m_Ticks.Get()); }
    std::string ToString() const { return GetDateTime().ToString(); }
    int GetHashCode() const;
    bool operator==(const CDateTime& other) const { return m_Ticks.Get() == other.m_Ticks.Get(); }

    void Fields(Engine::FieldList& fields);

private:
    CLong m_Ticks;
};

} // namespace Orvalis::Framework::CryptoValues::Runtime

template <class T>
struct Engine::Codec<Orvalis::Framework::CryptoValues::Runtime::MaskedInteger<T>> {
    using Masked = Orvalis::Framework::CryptoValues::Runtime::MaskedInteger<T>;

    static void Read(Masked& value, const Json& json, const ReadContext& context) { value.Read(json, context); }
    static Json Write(const Masked& value) { return value.Write(); }
};
