/*
 * Declares a graphic whose only state of its own is a texture reference, which is replaced through
 * Change and drawn as one quad.
 */
#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A texture, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& texture) { Change(m_Texture, texture); }

protected:
    void Populate(UiMesh& mesh, const Rect& area, float density) const override;

private:
    Ref<Texture> m_Texture;
};

} // namespace Engine
