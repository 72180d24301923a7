/*
 * Typesets a string in its rectangle and passes the resulting quads to the mesh. New text or a new
 * font size goes through OnContentChanged, which marks the graphic dirty and, below a layout
 * controller, also has the layout redone.
 */
#include "engine/ui/text.h"

#include "engine/platform/localization.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {

void Text::Fields(FieldList& fields) {
    // The colour is part of the style, which adds its own fields below.
    FieldsExceptColor(fields);
    fields.Add("text", m_Text);
    fields.Add("term", m_Term);
    m_Style.Fields(fields);
}

void Text::SetText(std::string text) {
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    OnContentChanged();
}

void Text::SetFontSize(float size) {
    m_Style.FontSize = size;
    OnContentChanged();
}

TextLayout Text::Typeset() const {
    return {m_Text, m_Style, GetRectTransform().GetRect()};
}

float Text::PreferredSize(LayoutAxis axis) const {
    // Rounded up, so that a rectangle of this size neither wraps nor shrinks the text by a rounding error.
    if (axis == LayoutAxis::Horizontal)
        return std::ceil(TextLayout::PreferredSize(m_Text, m_Style).x);
    // The height depends on where lines wrap, so it is measured at the current width, which has to
    // be settled first.
    return std::ceil(TextLayout::PreferredSize(m_Text, m_Style, GetRectTransform().Size().x).y);
}

void Text::OnEnable() {
    // Without a translation this passes the present text, and SetText returns before it marks
    // anything dirty.
    if (!m_Term.empty())
        SetText(Localization::GetTranslation(m_Term).value_or(m_Text));
}

void Text::Populate(UiMesh& mesh, const Rect& /*area*/, float density) const {
    for (const TextQuad& quad : Typeset().BuildQuads(density))
        mesh.AddRect(quad.Texture, quad.Bounds, quad.Uv, quad.Color);
}

void Text::OnContentChanged() {
    SetDirty();
    if (GetComponentInParent<LayoutController>())
        Layout::Invalidate();
}

} // namespace Engine
