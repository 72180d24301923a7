/*
 * Copies layout and picture settings from one interface object to another and switches objects on
 * or off. The target is tested before use; the source of a copy is not, so it must be valid
 * whenever the target is.
 */
#include "framework/core/extensions/mono_extensions.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace Orvalis::Framework::Core::Extensions::MonoExtensions {

void CopySize(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& other) {
    if (!rectTransform)
        return;
    rectTransform->SetLocalScale(other->LocalScale());
    // Size deltas count from the anchors, so the sizes match where the target's anchors coincide.
    rectTransform->SetSizeDelta(other->Size());
    rectTransform->SetAnchoredPosition(other->AnchoredPosition());
    rectTransform->SetPivot(other->Pivot());
}

void CopyFrom(const Ref<Image>& image, const Ref<Image>& other) {
    if (!image)
        return;
    image->SetSprite(other->GetSprite());
    image->SetType(other->Type());
    image->SetFillAmount(other->FillAmount());
    image->SetFillMethod(other->GetFillMethod());
    image->SetPreserveAspect(other->PreserveAspect());
    image->SetColor(other->GetColor());
}

void Activate(const Ref<GameObject>& item) {
    if (item)
        item->SetActive(true);
}

void Deactivate(const Ref<GameObject>& item) {
    if (item)
        item->SetActive(false);
}

} // namespace Orvalis::Framework::Core::Extensions::MonoExtensions
