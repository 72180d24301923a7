#pragma once

#include "engine/core/enum_names.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/format_error.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// One argument of a composite format: a text, a flag, a number, an enumeration, or anything that has a `ToString()`.
class FormatArg {
public:
    FormatArg(std::string text) : m_Value(std::move(text)) {}
    FormatArg(std::string_view text) : m_Value(std::string(text)) {}
    FormatArg(const char* text) : m_Value(std::string(text)) {}
    FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(std::integral auto number) : m_Value(Decimal(static_cast<std::int64_t>(number))) {}
    FormatArg(float number) : m_Value(number) {}
    FormatArg(double number) : m_Value(number) {}
    FormatArg(Decimal number) : m_Value(number) {}
    /// An enumeration writes its name, or its number where the value has none.
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum value)
        : FormatArg(EnumName(value).empty() ? FormatArg(static_cast<std::underlying_type_t<Enum>>(value))
                                            : FormatArg(EnumName(value))) {}
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : m_Value(value.ToString()) {}

    /// The value as text. Numbers follow `pattern` when there is one, and are written as short as is exact otherwise.
    std::string Text(std::string_view pattern = {}) const;

private:
    std::variant<std::string, Decimal, float, double> m_Value;
};

/// Fills a format that arrives at run time, such as a translation: "{index[,width][:pattern]}", with "{{" and "}}"
/// for braces. A negative width pads on the right.
///
/// In a number pattern such as "#,##0.0#", `0` is a digit that always shows, `#` one that shows when it matters, and
/// a comma groups the thousands. Halves round away from zero. Throws `FormatError`.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace Engine
