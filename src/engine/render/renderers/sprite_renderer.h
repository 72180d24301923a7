#pragma once

#include "engine/math/color.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/sprite.h"

namespace Engine {

/// Shows a sprite in its object's xy plane, the right way round from -z.
class SpriteRenderer final : public BatchRenderer {
public:
    void Fields(FieldList& fields) override;

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const CameraView& view) const override;

private:
    Rect LocalRect() const;

    Ref<Sprite> m_Sprite;
    Color m_Color = kWhite;
};

} // namespace Engine
