/*
 * Runs the options screen: switches, a language drop-down and a debug button for testers.
 * Initialize fetches the services and wires the debug button; the drop-down gets its entries and
 * listener from SetupLanguage, which Initialize does not call. From OnShow to OnHide the screen
 * listens to its toggles, and m_OptionsChanged carries what it heard to the decision to save.
 */
#include "game/gui/options/options_screen.h"

#include "engine/platform/localization.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/gui/options/velmor_toggle_widget.h"
#include "game/shell/debug/debug_service.h"
#include "game/shell/debug/service_key_view.h"

#include <algorithm>
#include <cstddef>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

void OptionsScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    fields.Add("m_DebugButton", m_DebugButton);
    fields.Add("m_FacebookButton", m_FacebookButton);
    fields.Add("m_FacebookText", m_FacebookText);
    fields.Add("LanguageDropdown", m_LanguageDropdown);
    fields.Add("m_OptionToggles", m_OptionToggles);
}

void OptionsScreen::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_DebugService = context->Locator()->Get<Service::DebugService>();

    // OpenDebugMenu uses the service without a check, so its listener is added only when the
    // service exists.
    const bool offersDebugMenu = m_DebugService && Service::ServiceKeyView::TesterOn();
    m_DebugButton->GetGameObject()->SetActive(offersDebugMenu);
    if (offersDebugMenu)
        UIExtensions::AddListener(m_DebugButton, {this, &OptionsScreen::OpenDebugMenu});
    SlideWholeScreen();
}

void OptionsScreen::OpenDebugMenu() {
    m_DebugService->ShowScreen();
}

void OptionsScreen::SetupLanguage() {
    const std::vector<std::string> languages = GetSupportedLanguages();
    const auto current = std::ranges::find(languages, GetCurrentLanguage());
    m_LanguageDropdown->SetOptions(languages);
    // Comes after SetOptions because the value is an index into those options, and skips the
    // notification so that filling the list does not itself change the language.
    m_LanguageDropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
    m_LanguageDropdown->OnValueChanged.Add(&OptionsScreen::OnLanguageChange);
}

std::vector<std::string> OptionsScreen::GetSupportedLanguages() {
    return Localization::GetAllLanguages();
}

std::string OptionsScreen::GetCurrentLanguage() {
    return Localization::CurrentLanguage();
}

void OptionsScreen::OnLanguageChange(int index) {
    // The list is fetched again, so its order must still match the one given to the drop-down. An
    // index of -1 turns into a huge size_t, which at() rejects.
    ChangeLanguage(GetSupportedLanguages().at(static_cast<std::size_t>(index)));
}

void OptionsScreen::ChangeLanguage(const std::string& language) {
    Localization::SetCurrentLanguage(language);
}

void OptionsScreen::OnShow(bool /*isOnTop*/) {
    // Each showing starts clean. A switch moved and then moved back still counts as a change.
    m_OptionsChanged = false;
    for (const Ref<VelmorToggleWidget>& toggle : m_OptionToggles)
        toggle->OnStateChanged.Add({this, &OptionsScreen::OptionsChanged});
}

void OptionsScreen::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    // Pairs with the Add in OnShow, so that repeated showings do not pile up listeners.
    for (const Ref<VelmorToggleWidget>& toggle : m_OptionToggles)
        toggle->OnStateChanged.Remove({this, &OptionsScreen::OptionsChanged});
    if (m_OptionsChanged)
        m_User->SaveOrLog();
}

} // namespace Orvalis::Game::Gui
