#pragma once

#include "engine/math/math.h"
#include "engine/render/mesh/contour.h"

#include <array>
#include <vector>

namespace Engine {

struct MeshPart;

/// Bare triangles, in no particular winding: the normals say which side is the outside.
struct Surface {
    struct Point {
        Vector3 Position;
        Vector3 Normal;
    };

    std::vector<Point> Points;
    std::vector<std::array<int, 3>> Triangles;
};

/// The part's own shape around the origin: without its transform, its copies and its inner parts.
Surface BuildShape(const MeshPart& part, Fineness fineness);

} // namespace Engine
