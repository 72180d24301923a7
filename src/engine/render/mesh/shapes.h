#pragma once

#include "engine/render/mesh/contour.h"
#include "engine/render/mesh/surface.h"

namespace Engine {

struct MeshPart;

/// The part's own shape around the origin: without its transform, its copies and its inner parts.
Surface BuildShape(const MeshPart& part, Fineness fineness);
/// The most triangles that `BuildShape` gives for the part at any size on screen, found from its measures alone.
double MostTriangles(const MeshPart& part);

} // namespace Engine
