#include "engine/render/render_queue.h"

#include "engine/render/mesh/mesh.h"
#include "engine/render/renderers/renderer.h"

#include <algorithm>
#include <tuple>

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
    if (!IsHidden(bounds, bounds.DistanceTo(m_View.Position()), renderer.SharedMaterial().Get()))
        m_Blended.push_back(
            {renderer.SortingOrder(), glm::distance(bounds.Center, m_View.Position()), m_Blended.size(), &renderer});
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
