#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

#include <array>
#include <vector>

namespace Engine {

/// The quads of one graphic, in its own space.
struct UiMesh {
    /// Neighbouring quads of one texture.
    struct Run {
        Ref<Texture> Picture;
        std::size_t VertexCount = 0;
    };

    /// The corners go around the quad. Without a picture it is plain.
    void AddQuad(const Ref<Texture>& picture, const std::array<DrawVertex, 4>& corners);
    void AddRect(const Ref<Texture>& picture, const Rect& area, const Rect& uv, const Color& tint);
    void Clear();

    std::vector<DrawVertex> Vertices;
    std::vector<Run> Runs;
};

} // namespace Engine
