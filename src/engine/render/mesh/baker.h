#pragma once

#include "engine/render/bounds.h"

namespace Engine {

struct MeshGeometry;
struct MeshPart;

/// Fills an empty geometry with what a tree of parts shows when one of its units covers that many pixels.
void Bake(const MeshPart& root, float pixelsPerUnit, MeshGeometry& geometry);
/// The box around what `Bake` would give, at a fraction of its cost.
Bounds Measure(const MeshPart& root, float pixelsPerUnit);

} // namespace Engine
