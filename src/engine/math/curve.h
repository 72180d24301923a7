#pragma once

#include "engine/math/math.h"

#include <vector>

namespace Engine {

/// A value over time: cubic between its keys, constant before the first and after the last, 0 without keys.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    /// The smooth curve through (time, value) points that never overshoots one. Two points give a straight line.
    static Curve Through(const std::vector<Vector2>& points);

    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }

private:
    std::vector<Key> m_Keys;
};

} // namespace Engine
