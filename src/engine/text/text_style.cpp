/*
 * Adds the style's members straight to the caller's field list rather than to a nested one, so
 * they stand beside the caller's own fields, as `text` and `size` do in TextMesh.
 */
#include "engine/text/text_style.h"

#include "engine/serialization/codecs.h"

namespace Engine {

void TextStyle::Fields(FieldList& fields) {
    fields.Add("font", Font);
    fields.Add("fontSize", FontSize);
    fields.Add("color", Color);
    fields.Add("alignment", Alignment);
    fields.Add("wrap", Wrap);
    fields.Add("autoSize", AutoSize);
    fields.Add("minFontSize", MinFontSize);
    fields.Add("lineSpacing", LineSpacing);
    fields.Add("richText", RichText);
    fields.Add("outline", Outline);
    fields.Add("outlineColor", OutlineColor);
    fields.Add("shadow", Shadow);
    fields.Add("shadowColor", ShadowColor);
}

} // namespace Engine
