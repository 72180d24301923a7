#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Engine {

/// Refuses a value that content set outside [least, most], naming its field, for the reader to report with its place.
/// A value that is not a number is refused too.
template <class T>
void RequireWithin(std::string_view field, T value, T least, T most) {
    if (!(value >= least && value <= most))
        throw std::invalid_argument(fmt::format("{} must lie from {} to {}, not {}", field, least, most, value));
}

} // namespace Engine
