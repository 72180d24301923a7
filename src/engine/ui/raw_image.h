#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A part of a texture, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& texture) { Change(m_Texture, texture); }

    const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uv) { Change(m_UvRect, uv); }

protected:
    void Populate(UiMesh& mesh, const Rect& area, float density) const override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

} // namespace Engine
