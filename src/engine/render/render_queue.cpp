#include "engine/render/render_queue.h"

#include "engine/render/draw_list.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/renderers/renderer.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Engine {
namespace {

/// In pixels; what is smaller would only flicker.
constexpr float kSmallestRadius = 0.5f;
/// The share of its fineness that a mesh keeps where the fog ends: the haze hides coarse curves and missing trifles.
constexpr float kDetailInFog = 0.4f;
constexpr float kCloseUpPixelsPerMetre = 140;
/// Few things are close, and they are the ones that are looked at.
constexpr float kCloseUpDetail = 1.5f;
/// In metres; across anything larger the fog is too uneven to be worked out per vertex.
constexpr float kLargeRadius = 14;

/// Mixes the bytes of values into one number.
class Digest {
public:
    /// A value whose bytes are all that it holds.
    template <class T>
        requires(!std::is_pointer_v<T>)
    Digest& Add(const T& value) {
        return AddBytes(&value, sizeof(T));
    }
    /// By its serial, which no other object shares, not by its address, which a later one may take.
    Digest& Add(const Object* object) { return Add(object ? object->Serial() : 0); }
    template <class T>
    Digest& AddAll(std::span<const T> values) {
        return AddBytes(values.data(), values.size_bytes());
    }
    Digest& Add(const Material* material) {
        Add(static_cast<const Object*>(material));
        return material ? Add(material->Stamp()) : *this;
    }
    std::uint64_t Value() const { return m_Value; }

private:
    Digest& AddBytes(const void* bytes, std::size_t size) {
        const std::size_t hash = std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(bytes), size));
        m_Value ^= hash + 0x9e3779b97f4a7c15 + (m_Value << 6) + (m_Value >> 2);
        return *this;
    }

    std::uint64_t m_Value = 0;
};

/// How far the sway of Shaders/Include/Surface may move a mesh's vertices: it leans them by their height.
Vector3 SwayOf(const Mesh& mesh, const Material& material) {
    if (!material.IsKeywordEnabled("SWAY"))
        return Vector3(0);
    const Vector4 sway = material.FindNumbers("_Sway").value_or(material.GetShader()->Defaults().GetVector("_Sway"));
    const Bounds& local = mesh.LocalBounds();
    const float height = std::max(std::abs(local.Min().y), std::abs(local.Max().y));
    return glm::abs(Vector3(sway.x * height, sway.y, sway.z * height));
}

/// A render texture may be drawn into in any frame.
bool ChangesInPlace(const Texture* texture) {
    return dynamic_cast<const RenderTexture*>(texture) != nullptr;
}

} // namespace

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Matrix4& model, const Color& tint,
                          int order) {
    const Bounds bounds = mesh.LocalBounds().Transformed(model);
    const float nearest = bounds.DistanceTo(m_View.Position());
    if (IsHidden(bounds, nearest, &material))
        return;

    const float pixelsPerMetre = m_View.PixelsPerMetre(nearest);
    const float radius = glm::length(bounds.Extents);
    const bool closeUp = pixelsPerMetre >= kCloseUpPixelsPerMetre;
    const float detail = closeUp ? kCloseUpDetail : Lerp(1.0f, kDetailInFog, nearest / m_FogEnd);
    const MeshKind kind{.Geometry = &mesh.Geometry(pixelsPerMetre * LargestScale(model) * detail),
                        .Look = &material,
                        .Mirrored = glm::determinant(glm::mat3(model)) < 0,
                        .Large = radius >= kLargeRadius,
                        .Distant = !closeUp && radius < kLargeRadius};
    if (kind.Geometry->IndexCount() == 0)
        return;
    const float distance = glm::distance(bounds.Center, m_View.Position());
    const MeshInstance instance{glm::mat4x3(model), tint};
    if (m_NotesSightings) {
        Digest digest;
        digest.Add(kind.Geometry).Add(&material).Add(instance).Add(order);
        digest.Add(kind.Mirrored).Add(kind.Large).Add(kind.Distant);
        const bool animated = material.IsAnimated();
        const Bounds swayed{bounds.Center, bounds.Extents + (animated ? SwayOf(mesh, material) : Vector3(0))};
        m_Sightings.push_back({digest.Value(), swayed, animated});
    }
    if (!material.Blend().IsOpaque()) {
        m_Blended.push_back({order, distance, m_Blended.size(), nullptr, {kind, distance, {instance}}});
        return;
    }

    // By the far side, so that the ground comes after the road that covers it.
    const float reach = distance + radius;
    const auto [entry, isNew] = m_GroupIndices.try_emplace(kind, m_Opaque.size());
    if (isNew)
        m_Opaque.push_back({kind, reach});
    MeshGroup& group = m_Opaque[entry->second];
    group.Distance = std::min(group.Distance, reach);
    group.Instances.push_back(instance);
}

void RenderQueue::AddBatch(const BatchRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    if (IsHidden(bounds, bounds.DistanceTo(m_View.Position()), renderer.SharedMaterial().Get()))
        return;
    m_Blended.push_back(
        {renderer.SortingOrder(), glm::distance(bounds.Center, m_View.Position()), m_Blended.size(), &renderer});
    if (!m_NotesSightings)
        return;

    DrawList triangles;
    renderer.Fill(triangles, m_View);
    Digest digest;
    digest.Add(renderer.SortingOrder()).AddAll(triangles.Vertices());
    bool animated = false;
    for (const DrawList::Batch& batch : triangles.Batches()) {
        digest.Add(batch.State.Look).Add(batch.State.Picture).Add(batch.IndexCount);
        if (const auto* glyphs = dynamic_cast<const CoverageTexture*>(batch.State.Picture))
            digest.Add(glyphs->Patches().size());
        animated =
            animated || (batch.State.Look && batch.State.Look->IsAnimated()) || ChangesInPlace(batch.State.Picture);
    }
    m_Sightings.push_back({digest.Value(), bounds, animated});
}

void RenderQueue::Sort() {
    m_GroupIndices.clear();
    for (MeshGroup& group : m_Opaque)
        std::ranges::sort(group.Instances, {},
                          [&](const MeshInstance& each) { return glm::dot(each.Model[3], m_View.Forward()); });
    std::ranges::sort(m_Opaque, {},
                      [](const MeshGroup& group) { return std::pair(!group.Kind.Large, group.Distance); });
    std::ranges::sort(m_Blended, {},
                      [](const SeeThrough& item) { return std::tuple(item.Order, -item.Distance, item.Arrival); });
}

bool RenderQueue::MayShow(const Bounds& bounds) const {
    return !IsHidden(bounds, bounds.DistanceTo(m_View.Position()), nullptr);
}

std::span<const RenderQueue::MeshGroup> RenderQueue::Large() const {
    return {m_Opaque.begin(), std::ranges::partition_point(m_Opaque, [](const auto& each) { return each.Kind.Large; })};
}

bool RenderQueue::IsHidden(const Bounds& bounds, float distance, const Material* material) const {
    const bool fogged = distance > m_FogEnd && (!material || material->FloatOrDefault("_Fog") >= 1);
    return fogged || !m_View.Sees(bounds) ||
           glm::length(bounds.Extents) * m_View.PixelsPerMetre(distance) < kSmallestRadius;
}

} // namespace Engine
