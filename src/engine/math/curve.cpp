/*
 * Builds smooth curves from points and evaluates them as cubic Hermite pieces. Through picks one
 * slope per point; Evaluate finds the keys around a time and blends their values and slopes.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Through(const std::vector<Vector2>& points) {
    const auto slopeAfter = [&](std::size_t i) {
        const Vector2 step = points[i + 1] - points[i];
        // Points that share a time count as flat, which avoids a division by zero.
        return step.x > 0 ? step.y / step.x : 0.0f;
    };

    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float slope = 0;
        if (points.size() > 1) {
            // An end point has one neighbouring piece, so both slopes are that piece's. Slopes 1
            // and 3 give 1.5; opposite signs give a flat key.
            const float before = slopeAfter(i == 0 ? 0 : i - 1);
            const float after = slopeAfter(std::min(i, points.size() - 2));
            // The harmonic mean stays small enough to keep both neighbouring pieces monotonic.
            slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        }
        keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so the length below is above zero and the
    // last of several keys at one time wins.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::Time);
    if (next == m_Keys.begin())
        return next->Value;
    const Key& from = *std::prev(next);
    if (next == m_Keys.end())
        return from.Value;

    const float length = next->Time - from.Time;
    const float t = (time - from.Time) / length;
    const float rest = 1 - t;
    // The slopes' share vanishes at t = 0 and t = 1, so the curve meets its keys exactly.
    const float bend = t * rest * length * (rest * from.OutSlope - t * next->InSlope);
    return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

} // namespace Engine
