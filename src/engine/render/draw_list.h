#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// In screen coordinates (z = 0) for an overlay, in world coordinates for a `BatchRenderer`.
struct DrawVertex {
    Vector3 Position;
    Vector2 Uv;
    Color Tint = kWhite;
};

/// How triangles are drawn. What it points to must live until the end of the frame's drawing.
struct DrawState {
    const Material* Look = nullptr;   ///< Null: texture times vertex colour, alpha-blended.
    const Texture* Picture = nullptr; ///< The shader's `_MainTex`. Null: the material's own, else white.
    std::optional<Rect> Clip;         ///< In screen coordinates; overlays only.

    bool operator==(const DrawState&) const = default;
};

/// Textured, coloured quads, drawn in the order given. Neighbours of equal state become one draw call.
class DrawList {
public:
    struct Batch {
        DrawState State;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Four vertices per quad, in order around it.
    void AddQuads(const DrawState& state, std::span<const DrawVertex> vertices);
    /// The rectangle `area` of the plane z = 0, moved by `transform`.
    void AddRect(const DrawState& state, const Rect& area, const Rect& uv, const Color& tint,
                 const Matrix4& transform = Matrix4(1));
    void Clear();

    std::span<const DrawVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    void ExtendBatch(const DrawState& state, std::size_t firstIndex);

    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace Engine
