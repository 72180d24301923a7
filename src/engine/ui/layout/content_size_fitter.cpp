/*
 * Resizes its own object in the set step of each enabled axis, once the content below has been
 * calculated.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/serialization/codecs.h"

namespace Engine {

void ContentSizeFitter::Fields(FieldList& fields) {
    fields.Add("horizontal", m_Horizontal);
    fields.Add("vertical", m_Vertical);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    if (m_Horizontal)
        Fit(LayoutAxis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    if (m_Vertical)
        Fit(LayoutAxis::Vertical);
}

void ContentSizeFitter::Fit(LayoutAxis axis) {
    // Without a fixed size or content, the preferred size is the present one, and nothing changes.
    Layout::SetSize(GetRectTransform(), axis, Layout::PreferredSize(GetRectTransform(), axis));
}

} // namespace Engine
