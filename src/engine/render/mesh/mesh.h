#pragma once

#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh/mesh_part.h"
#include "engine/render/textures/bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Pixel Albedo;
    Pixel Finish; ///< R: whether the renderer's tint applies; G: emissive; B: gloss.
};

/// Triangles whose outside is seen clockwise. Once the graphics card holds a copy, that is the one drawn, and `Release`
/// lets the arrays go; what tells geometries apart stays.
struct MeshGeometry : Object {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Records the indices' count and digest; call it once the arrays are filled.
    void Seal();
    void Release();

    std::size_t IndexCount() const { return m_IndexCount; }
    /// Whether the indices are the same as the other's, even if either has let its arrays go.
    bool HasIndicesOf(const MeshGeometry& other) const;

private:
    std::size_t m_IndexCount = 0;
    std::size_t m_IndexDigest = 0;
};

/// A model made of coloured parametric shapes: `{"type": "Mesh", …}` with the fields of a `MeshPart`. It is baked for
/// each size on screen when first needed, with curves no finer and parts no smaller than that size can show.
/// A `detail` below 1 bakes it as if it were that much smaller.
class Mesh final : public Object {
public:
    explicit Mesh(MeshPart root = {}) : m_Root(std::move(root)) {}

    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    const MeshPart& Root() const { return m_Root; }
    const Bounds& LocalBounds() const;
    /// For a picture in which one of the mesh's units covers that many pixels.
    /// The holder may `Release` it once uploaded. A level that cannot be baked throws once, and is empty from then on.
    MeshGeometry& Geometry(float pixelsPerUnit) const;

private:
    /// Level n suits 2^n pixels per unit.
    static constexpr int kLevels = 11;

    MeshPart m_Root;
    float m_Detail = 1;
    mutable std::array<std::shared_ptr<MeshGeometry>, kLevels> m_Levels;
    mutable std::optional<Bounds> m_Bounds;
};

} // namespace Engine
