#pragma once

#include "engine/math/math.h"

#include <cmath>

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vector3 Center;
    Vector3 Extents; ///< Half the size.

    static Bounds FromCorners(const Vector3& min, const Vector3& max) {
        return {(min + max) / 2.0f, (max - min) / 2.0f};
    }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Bounds United(const Bounds& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one after `transform` has moved it.
    Bounds Transformed(const Matrix4& transform) const {
        const auto reach = [&](int axis) { return glm::abs(Vector3(transform[axis])) * Extents[axis]; };
        return {Vector3(transform * Vector4(Center, 1)), reach(0) + reach(1) + reach(2)};
    }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThan(glm::abs(Center - other.Center), Extents + other.Extents));
    }
    /// 0 inside the box.
    float DistanceTo(const Vector3& point) const {
        return glm::length(glm::max(glm::abs(point - Center) - Extents, Vector3(0)));
    }
};

/// The most that a transform stretches any of its axes.
inline float LargestScale(const Matrix4& transform) {
    return std::sqrt(std::max({SqrLength(transform[0]), SqrLength(transform[1]), SqrLength(transform[2])}));
}

} // namespace Engine
