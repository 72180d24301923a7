#pragma once

#include "engine/math/math.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// How finely curves are cut into straight pieces, so that they look round at a given size on screen.
struct Fineness {
    float PixelsPerUnit = 1;
    float Tolerance = 0.5f; ///< How many pixels a straight piece may stray from its curve.
    int FixedPerCircle = 0; ///< Above 0, the size on screen does not count.

    bool Shows(float length) const;
    /// At least one. `angle` is in radians.
    int Segments(float radius, float angle) const;
    /// The most that `Segments` gives for that angle at any radius and size on screen.
    int MostSegments(float angle) const;
};

/// A sharp corner is two points in one place, with different normals.
struct ContourPoint {
    Vector2 Position;
    Vector2 Normal;
    Vector2 Miter; ///< Where the point goes when the contour grows by one unit.
};

/// A flat line that runs counter-clockwise, so that its outside lies to its right.
using Contour = std::vector<ContourPoint>;

/// Angles are radians from the x axis; both ends get a point.
void AppendArc(Contour& contour, Vector2 center, float radius, float from, float to, Fineness fineness);

/// The line through `corners`, each rounded with `radius` or with as much of it as fits.
Contour TraceOpen(std::span<const Vector2> corners, float radius, Fineness fineness);
/// The same around a polygon of either direction. The last point repeats the first.
Contour TraceClosed(std::span<const Vector2> corners, float radius, Fineness fineness);

/// Fills a counter-clockwise polygon, which may be concave and may repeat points.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> polygon);

} // namespace Engine
