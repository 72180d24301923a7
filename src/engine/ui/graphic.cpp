/*
 * Keeps the fields that visible elements share and builds their meshes on demand, leaving the
 * shape itself to the subclass's `Populate`.
 */
#include "engine/ui/graphic.h"

#include "engine/render/materials/material.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void Graphic::Fields(FieldList& fields) {
    fields.Add("color", m_Color);
    FieldsExceptColor(fields);
}

void Graphic::FieldsExceptColor(FieldList& fields) {
    fields.Add("material", m_Material);
    fields.Add("raycastTarget", m_RaycastTarget);
    fields.Add("hitMargin", m_HitMargin);
    fields.Add("maskable", m_Maskable);
}

Rect Graphic::HitArea() const {
    const Rect& area = GetRectTransform().GetRect();
    // A negative margin shrinks the area instead.
    return Rect::FromMinMax(area.Min() - m_HitMargin, area.Max() + m_HitMargin);
}

const UiMesh& Graphic::GetMesh(float density) const {
    const Rect& area = GetRectTransform().GetRect();
    // `m_Dirty` starts out true, so the first call builds. The mesh is cleared first because
    // `Populate` only adds to it.
    if (m_Dirty || area != m_MeshArea || density != m_MeshDensity) {
        m_Mesh.Clear();
        Populate(m_Mesh, area, density);
        m_MeshArea = area;
        m_MeshDensity = density;
        m_Dirty = false;
    }
    return m_Mesh;
}

} // namespace Engine
