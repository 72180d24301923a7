#pragma once

#include "engine/math/math.h"
#include "engine/render/bounds.h"

#include <array>
#include <vector>

namespace Engine {

/// Bare triangles. The normals say which side is the outside; only `Place` winds the triangles to agree.
struct Surface {
    struct Point {
        Vector3 Position;
        Vector3 Normal;
    };

    std::vector<Point> Points;
    std::vector<std::array<int, 3>> Triangles;

    void Append(const Surface& other, const Vector3& offset);
    /// Moves it, winds its triangles, and drops those without area.
    void Place(const Matrix4& transform);
    /// Gives every triangle its own normal.
    void Facet();
    /// Drops the triangles that lie wholly inside a closed, convex, placed surface.
    void CutInside(const Surface& solid);
    /// Merges points that coincide, across sharp edges only if asked to, and drops those that no triangle uses.
    void Weld(bool acrossEdges);
};

/// The box around anything that has a `Position`.
template <class Point>
Bounds BoundsOf(const std::vector<Point>& points) {
    if (points.empty())
        return {};
    Vector3 min = points.front().Position;
    Vector3 max = min;
    for (const Point& point : points) {
        min = glm::min(min, point.Position);
        max = glm::max(max, point.Position);
    }
    return Bounds::FromCorners(min, max);
}

} // namespace Engine
