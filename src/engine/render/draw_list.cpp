/*
 * Gathers quads into one vertex array and one index array, cut into batches that each share a draw
 * state.
 */
#include "engine/render/draw_list.h"

namespace Engine {

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> vertices) {
    const std::size_t firstIndex = m_Indices.size();
    auto corner = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    // Two triangles share a diagonal: after 8 vertices, the next quad gets 8, 9, 10 and 8, 10, 11.
    for (; corner + 4 <= m_Vertices.size(); corner += 4)
        m_Indices.insert(m_Indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    ExtendBatch(state, firstIndex);
}

void DrawList::AddRect(const DrawState& state, const Rect& area, const Rect& uv, const Color& tint,
                       const Matrix4& transform) {
    const auto corner = [&](Vector2 share) {
        return DrawVertex{transform * Vector4(area.At(share), 0, 1), uv.At(share), tint};
    };
    const DrawVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    AddQuads(state, corners);
}

void DrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}

void DrawList::ExtendBatch(const DrawState& state, std::size_t firstIndex) {
    // Without new indices, as for an empty span, no empty batch is opened.
    if (m_Indices.size() == firstIndex)
        return;
    // Only the last batch can grow: joining an earlier one would change the drawing order and
    // break the unbroken run of indices that a batch covers.
    if (m_Batches.empty() || m_Batches.back().State != state)
        m_Batches.push_back({state, static_cast<std::uint32_t>(firstIndex)});
    m_Batches.back().IndexCount += static_cast<std::uint32_t>(m_Indices.size() - firstIndex);
}

} // namespace Engine
