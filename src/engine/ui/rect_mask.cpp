/*
 * Narrows the clip window that a state carries, so that nested masks can only shrink what their
 * ancestors left.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/detail/screen_mapping.h"

namespace Engine {

void RectMask::Fields(FieldList& fields) {
    fields.Add("padding", m_Padding);
}

void RectMask::Modify(UiState& state) const {
    if (!IsEnabled())
        return;
    const RectTransform& rect = RectTransformOf(*this);
    const Vector2 min = rect.GetRect().Min() + Vector2(m_Padding.x, m_Padding.y);
    const Vector2 max = rect.GetRect().Max() - Vector2(m_Padding.z, m_Padding.w);
    // With a width of 10 and side paddings of 6, min is 6 and max 4; raising max to 6 gives a
    // window without width, not an inverted one.
    const Rect window = ScreenMapping(state.WorldToScreen, rect).Bounds(Rect::FromMinMax(min, glm::max(min, max)));
    state.Clip = state.Clip ? state.Clip->Intersection(window) : window;
}

} // namespace Engine
