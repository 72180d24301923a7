/*
 * Turns four stored fractions into the padding of a RectMask, at every enable and every
 * SetPadding.
 */
#include "game/gui/widgets/rect_mask_2d_advanced.h"

#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/rect_mask.h"

using namespace Engine;

namespace Gui::Widgets {

void RectMask2DAdvanced::Fields(FieldList& fields) {
    fields.Add("m_Top", m_Top);
    fields.Add("m_Bottom", m_Bottom);
    fields.Add("m_Right", m_Right);
    fields.Add("m_Left", m_Left);
    fields.Add("m_WidthAlternation", m_WidthAlternation);
    fields.Add("m_HeightAlternation", m_HeightAlternation);
}

void RectMask2DAdvanced::SetPadding(float top, float bottom, float right, float left) {
    m_Top = top;
    m_Bottom = bottom;
    m_Right = right;
    m_Left = left;
    RecalculatePadding();
}

void RectMask2DAdvanced::RecalculatePadding() {
    const Vector2 size = RectTransformOf(*this).Size() + Vector2(m_WidthAlternation, m_HeightAlternation);
    // Vector4(size, size) holds width, height, width, height, which fits the order left, bottom,
    // right, top. On a 200 by 100 rectangle without alternation, an m_Right of 0.25 gives a right
    // padding of 50.
    GetComponent<RectMask>()->SetPadding(Vector4(size, size) * Vector4(m_Left, m_Bottom, m_Right, m_Top));
}

} // namespace Gui::Widgets
