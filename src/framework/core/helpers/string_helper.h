#pragma once

#include <cstdint>
#include <string_view>

namespace Orvalis::Framework::Core::StringHelper {

/// Matches every character that is not a digit, a comma or a point.
inline constexpr std::string_view REGEX_PARSE_NUMBER = R"([^\d\,.])";
/// Captures the text inside round brackets.
inline constexpr std::string_view REGEX_PARENTHESIS_TEXT = R"(\((.*?)\))";

/// A hash of the text's UTF-16 code units that is the same in every run and on every device.
std::int32_t GetDeterministicHashCode(std::string_view text);

} // namespace Orvalis::Framework::Core::StringHelper
