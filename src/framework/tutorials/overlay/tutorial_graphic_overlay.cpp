/*
 * Drives the dimming overlay of a tutorial step. Both SetTarget overloads lead through Refresh and
 * CurrentTargetRect to UpdateRect, which hands the clear rectangle to the FocusedRectView; Update
 * repeats that last part while an element is the target. The view reports clicks back into two
 * flags, which the wait coroutines poll. Reset has to come first, as it clears those flags and
 * registers this object as the view's handler.
 */
#include "framework/tutorials/overlay/tutorial_graphic_overlay.h"

#include "engine/core/waits.h"
#include "engine/platform/display.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

void TutorialGraphicOverlay::Fields(FieldList& fields) {
    fields.Add("m_FocusView", m_FocusView);
    fields.Add("HintHolder", HintHolder);
    fields.Add("ClickGuideHolder", ClickGuideHolder);
    fields.Add("NavigationHolder", NavigationHolder);
}

void TutorialGraphicOverlay::Reset() {
    const Vector2 size = m_Parent ? RectTransformOf(*m_Parent).Size() : Display::Size();
    m_FocusView->ScreenWidth = size.x;
    m_FocusView->ScreenHeight = size.y;

    m_ClickedInsideArea = false;
    m_Clicked = false;
    ClearMasking();
    HideParts();
    m_Target = nullptr;
    m_TargetRect = {};

    if (m_LastAlpha)
        m_FocusView->_Alpha = *m_LastAlpha;
    m_FocusView->SetRectangle({});
    m_FocusView->SetHandler(this);
    GetTransform()->SetAsLastSibling();
}

void TutorialGraphicOverlay::SetAlpha(float alpha) {
    // exchange returns the old opacity: going from 0.7 to 0.3 stores 0.7 for Reset and leaves 0.3
    // in the view.
    m_LastAlpha = std::exchange(m_FocusView->_Alpha, alpha);
    m_FocusView->RefreshAlpha();
}

void TutorialGraphicOverlay::SetTarget(const Ref<RectTransform>& target, Vector3 overridenScale) {
    ClearMasking();
    m_TargetRect = {};
    m_Target = target;
    m_OverridenScale = overridenScale;
    Refresh();
}

void TutorialGraphicOverlay::SetTarget(const FocusRect& rect, bool clearMask) {
    if (clearMask)
        ClearMasking();
    // A leftover element would take precedence over the rectangle in CurrentTargetRect, and Update
    // would go on following it.
    m_Target = nullptr;
    m_TargetRect = rect;
    Refresh();
}

void TutorialGraphicOverlay::SetMask(const Ref<Sprite>& maskSprite, const Delegate<Ref<Image>>& onSet) {
    m_FocusView->_ClickAbleAreaMask->SetSprite(maskSprite);
    onSet(m_FocusView->_ClickAbleAreaMask);
}

// The default mask is off while custom masks shape the area, until ClearMasking turns it back on.
// Further calls add to m_Masking.
void TutorialGraphicOverlay::SetupMasking(const std::vector<ImageMask>& masks) {
    if (const Ref<Image>& defaultMask = m_FocusView->_ClickAbleAreaMask)
        defaultMask->GetGameObject()->SetActive(false);
    for (const ImageMask& mask : masks) {
        const auto image = TutorialHelper::CreateImageMask(mask, m_FocusView->_ClickAbleArea->GetTransform());
        // A mask that catches raycasts keeps the click from what lies beneath, so it does so only
        // when clicks are not passed on.
        image->SetRaycastTarget(!m_FocusView->_PropagateClickOnArea);
        m_Masking.push_back(image);
    }
}

Ref<TutorialHint> TutorialGraphicOverlay::WithHint() {
    if (HintHolder)
        HintHolder->Show();
    return HintHolder;
}

Ref<TutorialClickGuide> TutorialGraphicOverlay::WithClickGuide() {
    if (ClickGuideHolder) {
        ClickGuideHolder->Show();
        // With an element as target, m_TargetRect is empty and this is only a starting value: the
        // next Update sees the guide appear and moves it if it follows.
        ClickGuideHolder->WithPosition(Vector3(m_TargetRect.Center, 0));
    }
    return ClickGuideHolder;
}

Ref<TutorialNavigation> TutorialGraphicOverlay::WithNavigation() {
    if (NavigationHolder)
        NavigationHolder->GetGameObject()->SetActive(true);
    return NavigationHolder;
}

void TutorialGraphicOverlay::SetClickPropagation(bool propagateClickOnTarget) {
    m_FocusView->SetClickPropagation(propagateClickOnTarget);
    for (const Ref<Image>& image : m_Masking) {
        if (image)
            image->SetRaycastTarget(!propagateClickOnTarget);
    }
}

Task<bool> TutorialGraphicOverlay::WaitForAnyClick() {
    co_await WaitUntil([this] { return m_Clicked || m_ClickedInsideArea; });
    co_return m_ClickedInsideArea;
}

Task<> TutorialGraphicOverlay::WaitForTargetClick(Action updateFunction) {
    // A focus click recorded before the wait ends it at once, without a call to updateFunction.
    // One that arrives during the wait is noticed only after updateFunction has run for that
    // frame.
    while (!m_ClickedInsideArea) {
        co_await NextFrame();
        updateFunction();
    }
}

void TutorialGraphicOverlay::Update() {
    if (!m_Target)
        return;
    UpdateRect(CurrentTargetRect());
    // Recorded after UpdateRect, which compares the guide's present visibility with this older
    // value to tell whether it has just appeared.
    m_ClickVisible = ClickGuideHolder->Visible();
}

void TutorialGraphicOverlay::HideParts() {
    if (ClickGuideHolder) {
        ClickGuideHolder->Hide();
        // Makes a guide shown in the next step count as newly appeared in UpdateRect.
        m_ClickVisible = false;
    }
    if (HintHolder) {
        HintHolder->Hide();
        HintHolder->Reset();
    }
    if (NavigationHolder) {
        NavigationHolder->GetGameObject()->SetActive(false);
        NavigationHolder->Hide();
    }
}

void TutorialGraphicOverlay::ClearMasking() {
    if (const Ref<Image>& defaultMask = m_FocusView->_ClickAbleAreaMask) {
        defaultMask->GetGameObject()->SetActive(true);
        defaultMask->SetSprite(nullptr);
    }
    for (const Ref<Image>& image : std::exchange(m_Masking, {})) {
        if (image)
            Destroy(image->GetGameObject());
    }
}

void TutorialGraphicOverlay::Refresh() {
    if (!m_FocusView->_ClickAbleArea) {
        m_FocusView->CreateClickAbleArea();
        m_FocusView->CreateBackground();
    }
    UpdateRect(CurrentTargetRect());
}

FocusRect TutorialGraphicOverlay::CurrentTargetRect() const {
    if (!m_Target)
        return m_TargetRect;
    return TutorialHelper::TargetRect(*m_FocusView->GetTransform(), *m_Target, m_OverridenScale);
}

// Skips the work when the rectangle is unchanged, unless the guide has just appeared: over a
// motionless target it would otherwise stay where WithClickGuide put it.
void TutorialGraphicOverlay::UpdateRect(const FocusRect& rect) {
    const bool guideIsVisible = ClickGuideHolder->Visible();
    const bool guideJustAppeared = guideIsVisible && !m_ClickVisible;
    if (rect == m_FocusView->_VisibleRect && !guideJustAppeared)
        return;

    m_FocusView->SetRectangle(rect);
    if (guideIsVisible && ClickGuideHolder->IsFollowing())
        UpdateClickHolderPosition(rect);
}

void TutorialGraphicOverlay::UpdateClickHolderPosition(const FocusRect& rect) {
    ClickGuideHolder->WithLocalPosition(Vector3(rect.Center, 0));
}

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
