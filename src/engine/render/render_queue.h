#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"

#include <compare>
#include <cstdint>
#include <map>
#include <span>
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
    /// What the meshes of one draw call have in common.
    struct MeshKind {
        MeshGeometry* Geometry = nullptr;
        const Material* Look = nullptr;
        bool Mirrored = false;
        bool Large = false;
        bool Distant = false; ///< Light may be worked out per vertex: it changes little within a triangle.

        auto operator<=>(const MeshKind&) const = default;
    };

    struct MeshGroup {
        MeshKind Kind;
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

    /// What decides the pixels of one thing that is drawn, and the box that they lie in.
    struct Sighting {
        std::uint64_t Key = 0;
        Bounds Reach;
        bool Animated = false; ///< It changes with time, and so differs in every frame.

        auto operator<=>(const Sighting& other) const { return Key <=> other.Key; }
        bool operator==(const Sighting& other) const { return Key == other.Key; }
    };

    /// Only with `notesSightings` does it keep `Sightings`.
    RenderQueue(const CameraView& view, float fogEnd, bool notesSightings = false)
        : m_View(view), m_FogEnd(fogEnd), m_NotesSightings(notesSightings) {}

    void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& model, const Color& tint, int order);
    void AddBatch(const BatchRenderer& renderer);
    void Sort();

    /// False when nothing within the bounds can be seen.
    bool MayShow(const Bounds& bounds) const;

    /// The opaque meshes, each near to far, so that hidden pixels are not shaded.
    std::span<const MeshGroup> Large() const;
    std::span<const MeshGroup> Small() const { return std::span(m_Opaque).subspan(Large().size()); }
    /// By order, then far to near.
    std::span<const SeeThrough> Blended() const { return m_Blended; }

    /// Everything that is drawn, in no order. Two frames whose sightings share a key draw the same pixels for it.
    std::span<const Sighting> Sightings() const { return m_Sightings; }

private:
    bool IsHidden(const Bounds& bounds, float distance, const Material* material) const;

    const CameraView& m_View;
    float m_FogEnd;
    std::vector<MeshGroup> m_Opaque;
    std::map<MeshKind, std::size_t> m_GroupIndices;
    std::vector<SeeThrough> m_Blended;
    bool m_NotesSightings;
    std::vector<Sighting> m_Sightings;
};

} // namespace Engine
