#pragma once

#include "engine/math/math.h"
#include "engine/math/random.h"

namespace MathExtensions {

/// The lower bound is tested first, so it wins over a crossed upper one; it also stands in for NaN.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
    if (!(val >= min))
        return min;
    return val > max ? max : val;
}

} // namespace MathExtensions

/// A pair as the range from x to y, both included.
namespace Utils::ExtensionsUtils {

inline float RandomBetween(Engine::Vector2 vect, Engine::RandomStream& random = Engine::Random()) {
    return random.Range(vect.x, vect.y);
}

inline float RandomBetween(Engine::Vector2Int vect, Engine::RandomStream& random = Engine::Random()) {
    return static_cast<float>(random.Range(vect.x, vect.y + 1));
}

/// `t` is clamped to 0..1.
inline float Lerp(Engine::Vector2 vect, float t) {
    return Engine::Lerp(vect.x, vect.y, t);
}

} // namespace Utils::ExtensionsUtils
