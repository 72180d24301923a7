/*
 * Shows, hides and places the hint, the click guide and the navigation buttons of a tutorial step.
 * The hint remembers a position to return to, and the guide carries an offset that its positioning
 * calls add. The navigation listens to its buttons from `Awake` on and passes clicks to whichever
 * handler is current.
 */
#include "framework/tutorials/overlay/overlay_parts.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/ui_extensions.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

void TutorialHint::Fields(FieldList& fields) {
    fields.Add("HintText", HintText);
}

// The position is taken at each call, so one set before `Show` is what `Reset` returns to, and one
// set afterwards is what it undoes.
void TutorialHint::Show() {
    m_InitPosition = GetTransform()->LocalPosition();
    GetGameObject()->SetActive(true);
}

void TutorialHint::Hide() {
    GetGameObject()->SetActive(false);
}

void TutorialHint::Reset() {
    // Before the first `Show` there is no position to return to, and the hint stays where it is.
    if (m_InitPosition)
        GetTransform()->SetLocalPosition(*m_InitPosition);
}

TutorialHint& TutorialHint::WithText(std::string text) {
    HintText->SetText(std::move(text));
    return *this;
}

TutorialHint& TutorialHint::WithFontSize(int textSize) {
    HintText->SetFontSize(static_cast<float>(textSize));
    return *this;
}

TutorialHint& TutorialHint::WithPosition(const Vector3& localPosition) {
    GetTransform()->SetLocalPosition(localPosition);
    return *this;
}

bool TutorialClickGuide::Visible() const {
    return GetGameObject()->IsActiveSelf();
}

void TutorialClickGuide::Show() {
    GetGameObject()->SetActive(true);
}

// The guide itself does not move; clearing the offset only affects positions set from now on.
void TutorialClickGuide::Hide() {
    GetGameObject()->SetActive(false);
    m_IsFollowing = false;
    m_Offset = Vector3(0);
}

// With an offset of (0, 10, 0), the position (5, 5, 0) becomes (5, 15, 0).
TutorialClickGuide& TutorialClickGuide::WithLocalPosition(const Vector3& position) {
    GetTransform()->SetLocalPosition(position + m_Offset);
    return *this;
}

// The offset is added in world units here, but in the parent's units in `WithLocalPosition`.
TutorialClickGuide& TutorialClickGuide::WithPosition(const Vector3& worldPosition) {
    GetTransform()->SetPosition(worldPosition + m_Offset);
    return *this;
}

TutorialClickGuide& TutorialClickGuide::WithFollowing() {
    m_IsFollowing = true;
    return *this;
}

TutorialClickGuide& TutorialClickGuide::WithOffset(const Vector3& offset) {
    // Stored first, because `WithLocalPosition` adds it to the current position.
    m_Offset = offset;
    return WithLocalPosition(GetTransform()->LocalPosition());
}

void TutorialNavigation::Fields(FieldList& fields) {
    fields.Add("NextButton", NextButton);
    fields.Add("PreviousButton", PreviousButton);
}

void TutorialNavigation::Hide() {
    ShowNext(false);
    ShowPrevious(false);
    // Showing the buttons again does not bring the handler back; `WithNavigationHandler` must
    // supply it.
    m_NavigationHandler = nullptr;
}

TutorialNavigation& TutorialNavigation::WithNavigationHandler(const Ref<ITutorialNavigationHandler>& handler) {
    m_NavigationHandler = handler;
    return WithNext();
}

TutorialNavigation& TutorialNavigation::WithNext() {
    ShowNext(true);
    return *this;
}

TutorialNavigation& TutorialNavigation::WithPrevious() {
    ShowPrevious(true);
    return *this;
}

// The listeners are this object's own methods, which look up the handler at the time of the click,
// so changing the handler needs no new registration.
void TutorialNavigation::Awake() {
    if (NextButton)
        UIExtensions::AddListener(NextButton, {this, &TutorialNavigation::OnNextClick});
    if (PreviousButton)
        UIExtensions::AddListener(PreviousButton, {this, &TutorialNavigation::OnPreviousClick});
}

void TutorialNavigation::OnNextClick() {
    if (m_NavigationHandler)
        m_NavigationHandler->OnNextClick();
}

void TutorialNavigation::OnPreviousClick() {
    if (m_NavigationHandler)
        m_NavigationHandler->OnPreviousClick();
}

void TutorialNavigation::ShowNext(bool show) {
    if (NextButton)
        NextButton->GetGameObject()->SetActive(show);
}

void TutorialNavigation::ShowPrevious(bool show) {
    if (PreviousButton)
        PreviousButton->GetGameObject()->SetActive(show);
}

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
