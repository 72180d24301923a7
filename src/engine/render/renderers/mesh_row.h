#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/render/renderers/renderer.h"

#include <vector>

namespace Engine {

/// Lays meshes end to end, taking turns, from z = -0.5 to 0.5 of its object: a longer object gets more of them, not
/// longer ones. Each is centred on its tile, and all are stretched by the little it takes to end on a whole tile. A row
/// that would lay more tiles than it may ends the launch with its message, once, and is not drawn.
class MeshRow final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    void Submit(RenderQueue& queue) const override;

private:
    std::vector<Ref<Mesh>> m_Meshes;
    float m_TileLength = 1;
    mutable bool m_IsRefused = false;
};

} // namespace Engine
