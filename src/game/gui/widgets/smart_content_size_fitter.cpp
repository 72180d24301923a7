/*
 * Lets the base fitter size each axis and then, if MinSizeAsParent is set, raises the element to
 * at least its parent's size.
 */
#include "game/gui/widgets/smart_content_size_fitter.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace UITools {

void SmartContentSizeFitter::Fields(FieldList& fields) {
    ContentSizeFitter::Fields(fields);
    fields.Add("MinSizeAsParent", MinSizeAsParent);
}

void SmartContentSizeFitter::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    if (MinSizeAsParent)
        ExpandToParentSize();
}

void SmartContentSizeFitter::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    if (MinSizeAsParent)
        ExpandToParentSize();
}

void SmartContentSizeFitter::ExpandToParentSize() {
    RectTransform& rect = GetRectTransform();
    // Width and height are compared separately, in either pass: 80 by 300 in a parent of 100 by
    // 200 becomes 100 by 300.
    rect.SetSize(glm::max(rect.Size(), RectTransformOf(*rect.Parent()).Size()));
}

} // namespace UITools
