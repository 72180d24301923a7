#pragma once

namespace Engine {

struct MeshGeometry;
struct MeshPart;

/// Fills an empty geometry with what a tree of parts shows when one of its units covers that many pixels.
void Bake(const MeshPart& root, float pixelsPerUnit, MeshGeometry& geometry);

} // namespace Engine
