/*
 * Keeps a screen's state around its overridable hooks. Show and Hide flip m_ScreenVisible, while
 * m_ScreenOnStack stays set until CleanUp, so a covered screen is hidden but still on the stack.
 */
#include "framework/screens/screen.h"

#include "engine/core/waits.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas_group.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Screens {

void Screen::Fields(FieldList& fields) {
    fields.Add("m_CanvasGroup", m_CanvasGroup);
    fields.Add("m_IsTransparentScreen", m_IsTransparentScreen);
}

void Screen::CloseScreen() {
    // Screen is polymorphic, so typeid yields the deriving class here.
    m_ScreenHolder->Close(typeid(*this));
}

void Screen::Show(bool isOnTop) {
    // Set before the hook, so OnShow already finds the screen marked visible.
    m_ScreenVisible = true;
    OnShow(isOnTop);
}

void Screen::Hide(bool stayOnStack, bool isOnTop) {
    m_ScreenVisible = false;
    OnHide(stayOnStack, isOnTop);
}

void Screen::CleanUp() {
    m_ScreenOnStack = false;
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
    OnCleanUp();
}

void Screen::SetScreenProviders(Ref<Core::IScreenHolder> screenHolder, Ref<Core::IWidgetProvider> widgetProvider) {
    m_ScreenHolder = std::move(screenHolder);
    m_WidgetProvider = std::move(widgetProvider);
}

Task<> Screen::WaitForHide() {
    // Waits for CleanUp, not for Hide: covering the screen leaves this flag set.
    co_await WaitWhile([this] { return m_ScreenOnStack; });
}

Task<> Screen::WaitForShow() {
    co_await WaitUntil([this] { return m_ScreenVisible; });
}

} // namespace Orvalis::Framework::Screens
