/*
 * Joins the non-zero parts of a time span into one text, from days down to seconds.
 */
#include "framework/core/time/time_extension.h"

#include <fmt/format.h>

#include <utility>

namespace Packages::Quenwick::Core::TimeExtension {

std::string ToReadableString(Engine::TimeSpan span) {
    const std::pair<int, char> parts[] = {
        {span.Days(), 'd'}, {span.Hours(), 'h'}, {span.Minutes(), 'm'}, {span.Seconds(), 's'}};

    std::string text;
    for (const auto& [count, unit] : parts) {
        // The separator depends on the text so far, not on the position: 1 day and 5 seconds give
        // "1d : 5s".
        if (count != 0)
            text += fmt::format("{}{}{}", text.empty() ? "" : " : ", count, unit);
    }
    return text.empty() ? "0s" : text;
}

} // namespace Packages::Quenwick::Core::TimeExtension
