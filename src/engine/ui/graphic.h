#pragma once

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Material;

/// Something visible in the rectangle of an object below a canvas. Its mesh is kept until the rectangle changes size or
/// a subclass calls `SetDirty`; moving, scaling and fading do not rebuild it.
class Graphic : public Component {
public:
    void Fields(FieldList& fields) override;

    virtual Color GetColor() const { return m_Color; }
    virtual void SetColor(const Color& color) { Change(m_Color, color); }

    /// Multiplies the opacity without touching the colour.
    float DrawAlpha() const { return m_DrawAlpha; }
    void SetDrawAlpha(float alpha) { m_DrawAlpha = alpha; }

    /// False for the default: texture times colour, alpha-blended.
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const Ref<Material>& material) { m_Material = material; }

    /// Whether it catches the pointer, which it does in its whole rectangle, however transparent.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// The rectangle, grown by "hitMargin" so that a small element is easy to touch.
    Rect HitArea() const;

    /// Whether masks above it apply.
    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable) { m_Maskable = maskable; }

    /// Throws if the object has a plain transform.
    RectTransform& GetRectTransform() const { return RectTransformOf(*this); }

    /// The mesh for drawing at `density` real pixels per unit.
    const UiMesh& GetMesh(float density) const;

protected:
    /// Fills the empty mesh, colour included. `area` is the object's rectangle.
    virtual void Populate(UiMesh& mesh, const Rect& area, float density) const = 0;
    void SetDirty() { m_Dirty = true; }

    template <class T>
    void Change(T& property, const T& value) {
        m_Dirty = m_Dirty || property != value;
        property = value;
    }

    /// For a subclass that stores its colour elsewhere.
    void FieldsExceptColor(FieldList& fields);

private:
    Color m_Color;
    Ref<Material> m_Material;
    float m_DrawAlpha = 1;
    float m_HitMargin = 0;
    bool m_RaycastTarget = true;
    bool m_Maskable = true;

    mutable UiMesh m_Mesh;
    mutable Rect m_MeshArea;
    mutable float m_MeshDensity = 0;
    mutable bool m_Dirty = true;
};

} // namespace Engine
