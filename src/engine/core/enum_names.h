#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct Enumerator {
    std::string_view Name;
    int Value;
};

namespace Detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorRange = 128;

/// The compiler spells a value that has a name as "[Value = Kind::Name]", and any other as "[Value = (Kind)7]".
template <auto Value>
constexpr const char* SpellValue() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::span<const char* const> spellings);

} // namespace Detail

/// The enumerators of an `enum class` with values from -1 to 126, in order of value.
template <class Enum>
    requires std::is_enum_v<Enum>
std::span<const Enumerator> Enumerators() {
    static const auto enumerators = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Detail::ParseEnumerators(
            std::array{Detail::SpellValue<static_cast<Enum>(Index + Detail::kLowestEnumerator)>()...});
    }(std::make_integer_sequence<int, Detail::kEnumeratorRange>{});
    return enumerators;
}

/// The enumerator's name; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const Enumerator& each : Enumerators<Enum>()) {
        if (static_cast<Enum>(each.Value) == value)
            return each.Name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enumerator& each : Enumerators<Enum>()) {
        if (each.Name == name)
            return static_cast<Enum>(each.Value);
    }
    return std::nullopt;
}

} // namespace Engine
