#pragma once

#include "engine/math/math.h"

namespace Engine {

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromMinMax(center - size * 0.5f, center + size * 0.5f);
    }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    /// The point at a share of the size, from (0, 0), bottom left, to (1, 1).
    Vector2 At(Vector2 share) const { return Min() + Size() * share; }
    Vector2 Center() const { return At(Vector2(0.5f)); }

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }

    Rect Intersection(const Rect& other) const {
        const Vector2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

/// As texture coordinates, the whole texture.
inline constexpr Rect kUnitRect{0, 0, 1, 1};

} // namespace Engine
