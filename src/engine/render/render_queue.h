#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/camera_view.h"

#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace Engine {

class BatchRenderer;
class Material;
class Mesh;
struct MeshGeometry;

/// One placed copy of a mesh, as the shaders read it.
struct MeshInstance {
    glm::mat4x3 Model;
    Color Tint;
};

/// What one picture shows: it drops what is out of sight, picks each mesh's fineness, and orders the rest.
/// It points into the scene, and so lives only while that picture is drawn.
class RenderQueue {
public:
    /// Copies of one geometry that make one draw call.
    struct MeshGroup {
        const MeshGeometry* Geometry = nullptr;
        const Material* Look = nullptr;
        bool Mirrored = false;
        float Distance = 0;
        std::vector<MeshInstance> Instances;
    };

    /// Either a batch renderer or a single mesh.
    struct SeeThrough {
        int Order = 0;
        float Distance = 0;
        std::size_t Arrival = 0; ///< Settles ties, which would flicker.
        const BatchRenderer* Batch = nullptr;
        MeshGroup Single;
    };

    RenderQueue(const CameraView& view, float fogEnd) : m_View(view), m_FogEnd(fogEnd) {}

    void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& model, const Color& tint, int order);
    void AddBatch(const BatchRenderer& renderer);
    void Sort();

    /// Near to far, so that hidden pixels are not shaded.
    std::span<const MeshGroup> Opaque() const { return m_Opaque; }
    /// By order, then far to near.
    std::span<const SeeThrough> Blended() const { return m_Blended; }

private:
    bool IsHidden(const Bounds& bounds, float distance, const Material* material) const;

    const CameraView& m_View;
    float m_FogEnd;
    std::vector<MeshGroup> m_Opaque;
    std::map<std::tuple<const MeshGeometry*, const Material*, bool>, std::size_t> m_GroupIndices;
    std::vector<SeeThrough> m_Blended;
};

} // namespace Engine
