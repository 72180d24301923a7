/*
 * Turns a share of time into a share of change. The base curves are written in their In form; the
 * Out forms mirror them as 1 - f(1 - t).
 */
#include "engine/tween/ease.h"

#include "engine/math/math.h"

#include <cmath>

namespace Engine {
namespace {

/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;

float Quad(float t) {
    return t * t;
}

float Expo(float t) {
    // At t = 0 this gives 2^-10, about 0.001; the early return in ApplyEase is what makes the
    // start exactly 0.
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

} // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return Clamp01(t);

    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return 1 - Quad(1 - t);
    case Ease::InOutQuad:
        // Two half-height parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5f ? 2 * Quad(t) : 1 - 2 * Quad(1 - t);
    case Ease::InOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::InExpo:
        return Expo(t);
    case Ease::OutExpo:
        return 1 - Expo(1 - t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(1 - t);
    }
    return t;
}

} // namespace Engine
