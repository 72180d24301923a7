/*
 * Draws a single quad that shows the whole texture across the given area, tinted with the
 * graphic's colour, whatever the density.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/textures/texture.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void RawImage::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("texture", m_Texture);
}

void RawImage::Populate(UiMesh& mesh, const Rect& area, float /*density*/) const {
    mesh.AddRect(m_Texture, area, kUnitRect, GetColor());
}

} // namespace Engine
