/*
 * Draws a flat shadow as one see-through rectangle on the ground. `Placement` gives the matrix
 * that both `WorldBounds` and `Fill` use, so the box that culling tests matches what is drawn.
 */
#include "engine/render/renderers/blob_shadow.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {
namespace {

/// Before everything else that is see-through, which also makes all shadows one draw call.
constexpr int kShadowOrder = -100;
/// Enough to lie above road markings.
constexpr float kLift = 0.03f;
constexpr Rect kSquare{-1, -1, 2, 2};

} // namespace

BlobShadow::BlobShadow() {
    SetSortingOrder(kShadowOrder);
}

void BlobShadow::Fields(FieldList& fields) {
    BatchRenderer::Fields(fields);
    fields.Add("size", m_Size);
    fields.Add("opacity", m_Opacity);
    fields.Add("groundHeight", m_GroundHeight);
    fields.Add("fadeHeight", m_FadeHeight);
}

Bounds BlobShadow::WorldBounds() const {
    return Bounds{.Extents = {1, 1, 0}}.Transformed(Placement());
}

void BlobShadow::Fill(DrawList& list, const CameraView&) const {
    constexpr float kSunkenDepth = 0.5f;
    const float height = m_GroundHeight ? GetTransform()->Position().y - *m_GroundHeight : 0;
    // With a fade height of 8, an object 2 above the ground keeps 0.75 of the opacity; one sunk by
    // 0.25 keeps half. Without a ground height it never fades.
    const float presence = 1 - Clamp01(height >= 0 ? height / m_FadeHeight : -height / kSunkenDepth);
    const Material& material = MaterialOr(BuiltInMaterial::BlobShadow);
    list.AddRect({&material}, kSquare, kSquare, kWhite.WithAlpha(m_Opacity * presence), Placement());
}

Matrix4 BlobShadow::Placement() const {
    const Matrix4& world = GetTransform()->LocalToWorld();
    const Vector2 heading = Normalized(Vector2(world[2].x, world[2].z));
    // An object whose z axis points straight up or down has no heading on the ground.
    const Vector3 along = heading == Vector2(0) ? kForward : Vector3(heading.x, 0, heading.y);
    // Halved because the square is 2 wide.
    const Vector2 reach = m_Size / 2.0f * Vector2(glm::length(world[0]), glm::length(world[2]));
    return {Vector4(along.z, 0, -along.x, 0) * reach.x, Vector4(along * reach.y, 0), Vector4(kUp, 0),
            Vector4(world[3].x, m_GroundHeight.value_or(world[3].y) + kLift, world[3].z, 1)};
}

} // namespace Engine
