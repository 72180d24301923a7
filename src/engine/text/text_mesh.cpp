/*
 * Keeps a text as a layout plus a list of quads, both built on demand, and hands the quads to the
 * draw list under the object's transform. The setters only drop the layout; the next use builds it
 * again and zeroes the quad density, which in turn makes the next fill rebuild the quads. The
 * caches are mutable because const methods fill them.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {

TextMesh::TextMesh() {
    m_Style.FontSize = 1;
    m_Style.MinFontSize = 0.1f;
    m_Style.Wrap = false;
}

void TextMesh::Fields(FieldList& fields) {
    BatchRenderer::Fields(fields);
    fields.Add("text", m_Text);
    fields.Add("size", m_Size);
    m_Style.Fields(fields);
}

void TextMesh::SetText(std::string text) {
    m_Text = std::move(text);
    m_Layout.reset();
}

void TextMesh::SetStyle(const TextStyle& style) {
    m_Style = style;
    m_Layout.reset();
}

Bounds TextMesh::WorldBounds() const {
    const Rect& lines = Layout().Bounds();
    const float overhang = Layout().FontSize() / 2; // Accents, outline and shadow.
    const Bounds local{Vector3(lines.Center(), 0), Vector3(lines.Size() / 2.0f + overhang, 0)};
    return local.Transformed(GetTransform()->LocalToWorld());
}

void TextMesh::Fill(DrawList& list, const CameraView& view) const {
    // The atlas has no mipmaps, so the glyphs change with the distance, an octave at a time.
    const Transform& transform = *GetTransform();
    const float distance = glm::distance(view.Position(), transform.Position());
    const float pixelsPerUnit = view.PixelsPerMetre(distance) * std::abs(transform.WorldScale().y);
    // Rounds down to a power of two: 300 pixels per unit give 256, so the quads are kept until the
    // value leaves the range from 256 to 512.
    const float density = std::exp2(std::floor(std::log2(pixelsPerUnit)));

    const TextLayout& layout = Layout();
    // Layout() has to run before this comparison, since a rebuilt layout resets m_QuadDensity to 0
    // and so forces new quads even at an unchanged distance.
    if (std::exchange(m_QuadDensity, density) != density)
        m_Quads = layout.BuildQuads(density);
    DrawText(list, m_Quads, SharedMaterial().Get(), transform.LocalToWorld());
}

const TextLayout& TextMesh::Layout() const {
    if (!m_Layout) {
        m_Layout.emplace(m_Text, m_Style, Rect::FromCenter({}, m_Size));
        m_QuadDensity = 0;
    }
    return *m_Layout;
}

} // namespace Engine
