#pragma once

#include "framework/screens/text_helper.h"
#include "game/data/user/user.h"
#include "game/gui/sliding_screen.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
} // namespace Engine

namespace Orvalis::Game::Service {
class DebugService;
}

namespace Orvalis::Game::Gui {

class VelmorToggleWidget;

/// The music and sound switches and, for testers, the way to the debug menu. It saves on closing if a switch was moved.
class OptionsScreen final : public ::Gui::Screens::SlidingScreenView<OptionsScreen>,
                            public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// Fills the language drop-down and makes it work; until then it is as the template has it.
    void SetupLanguage();
    static std::vector<std::string> GetSupportedLanguages();
    static std::string GetCurrentLanguage();
    /// Throws for an index outside the supported languages.
    static void OnLanguageChange(int index);
    /// Ignores a language that is not supported.
    static void ChangeLanguage(const std::string& language);

protected:
    void OnShow(bool isOnTop) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;

private:
    void OpenDebugMenu();
    void OptionsChanged(bool /*state*/) { m_OptionsChanged = true; }

    Engine::Ref<Engine::Button> m_DebugButton;
    Engine::Ref<Engine::Button> m_FacebookButton;
    Engine::Ref<Framework::Screens::TextHelper> m_FacebookText;
    Engine::Ref<Engine::Dropdown> m_LanguageDropdown;
    std::vector<Engine::Ref<VelmorToggleWidget>> m_OptionToggles;

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Service::DebugService> m_DebugService;
    bool m_OptionsChanged = false;
};

} // namespace Orvalis::Game::Gui
