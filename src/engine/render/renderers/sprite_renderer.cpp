/*
 * Places a sprite's rectangle around its pivot in local units, for both the bounds and the drawn
 * quad, so the two agree.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void SpriteRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("sprite", m_Sprite);
    fields.Add("color", m_Color);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!m_Sprite)
        return {};
    const Rect area = LocalRect();
    return Bounds::FromCorners({area.Min(), 0}, {area.Max(), 0}).Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Fill(DrawList& list, const CameraView&) const {
    // The sprite is not tested here: without one, WorldBounds has no extent and nothing is drawn.
    list.AddRect({SharedMaterial().Get(), m_Sprite->GetTexture().get()}, LocalRect(), m_Sprite->UvRect(), m_Color,
                 GetTransform()->LocalToWorld());
}

Rect SpriteRenderer::LocalRect() const {
    const Vector2 size = m_Sprite->Size() / m_Sprite->PixelsPerUnit();
    // At 100 pixels per unit, 200 by 100 pixels with a centred pivot span (-1, -0.5) to (1, 0.5).
    const Vector2 min = -size * m_Sprite->Pivot();
    return Rect::FromMinMax(min, min + size);
}

} // namespace Engine
