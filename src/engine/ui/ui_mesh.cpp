/*
 * Collects quads in one vertex array and groups them into runs by picture, keeping the sum of the
 * run counts equal to the number of vertices.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UiMesh::AddQuad(const Ref<Texture>& picture, const std::array<DrawVertex, 4>& corners) {
    // Only the last run is compared, which preserves the drawing order: pictures A, B, A make
    // three runs.
    if (Runs.empty() || Runs.back().Picture != picture)
        Runs.push_back({picture});
    Runs.back().VertexCount += corners.size();
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
}

void UiMesh::AddRect(const Ref<Texture>& picture, const Rect& area, const Rect& uv, const Color& tint) {
    if (area.IsEmpty())
        return;
    const auto corner = [&](Vector2 share) { return DrawVertex{Vector3(area.At(share), 0), uv.At(share), tint}; };
    AddQuad(picture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void UiMesh::Clear() {
    Vertices.clear();
    Runs.clear();
}

} // namespace Engine
