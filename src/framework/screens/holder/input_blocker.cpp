/*
 * Builds the blocker from an ordinary UI image and switches it through its object's active flag.
 */
#include "framework/screens/holder/input_blocker.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/rect_transform_extensions.h"

using namespace Engine;
using Orvalis::Framework::Core::Extensions::RectTransformExtensions::SetAndStretchToParentSize;

namespace Orvalis::Framework::Screens {

void InputBlocker::SetBlocker(bool active) {
    GetGameObject()->SetActive(active);
    if (active)
        GetTransform()->SetAsLastSibling();
}

void InputBlocker::SetParent(const Ref<Transform>& parent) {
    SetAndStretchToParentSize(GetGameObject()->GetRectTransform(), parent);
}

void InputBlocker::CreateBlocker() {
    Ref<Image> image = GetComponent<Image>();
    if (!image)
        image = GetGameObject()->AddComponent<Image>();
    // With an alpha of 0 the colour never shows; the raycast target below is what catches the
    // pointer.
    image->SetColor({1, 0, 1, 0});
    image->SetRaycastTarget(true);
    image->SetMaskable(false);

    // The parent stays the same and SetParent is called for the stretching, so the place among the
    // siblings is put back afterwards.
    const int place = GetTransform()->SiblingIndex();
    SetParent(Ref(GetTransform()->Parent()));
    GetTransform()->SetSiblingIndex(place);
}

} // namespace Orvalis::Framework::Screens
