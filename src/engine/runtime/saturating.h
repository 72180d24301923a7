#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace Engine {

/// `a + b`, held at the type's limits where the sum would overflow.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Engine
