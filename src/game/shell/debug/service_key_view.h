#pragma once

#include "framework/screens/screen.h"

#include <map>
#include <string>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Orvalis::Game::Service {

/// The asset "Settings/Tester".
class TesterSettings final : public Engine::Object {
public:
    static Engine::Ref<TesterSettings> Get();

    void Fields(Engine::FieldList& fields) override;
    /// Refuses a code that is not four digits.
    void OnAfterDeserialize() override;

    std::string pinToCheck;
};

/// The switch of tester mode, and a screen that turns it on for whoever knows the access code. The game itself never
/// shows the screen.
///
/// What is sent is a command's name, a space and its argument; anything else is taken for the access code.
class ServiceKeyView final : public Framework::Screens::ScreenView<ServiceKeyView> {
public:
    static constexpr int COMMAND_BUTTON_HEIGHT = 27;

    /// Kept in the preferences.
    static bool TesterOn();
    static void SetTesterOn(bool on);

    void Fields(Engine::FieldList& fields) override;

    /// Makes, once, a button for each command, which puts its name into the input field.
    void CodesCheat();

private:
    void Awake() override;
    Engine::Task<> OnSetupBeforeShow() override;

    void Send();
    void SetTester(const std::string& code);

    Engine::Ref<Engine::GameObject> m_Panel;
    Engine::Ref<Engine::Button> m_SendButton;
    Engine::Ref<Engine::InputField> m_Inputfield;
    Engine::Ref<Engine::Text> m_MessageText;
    Engine::Ref<Engine::Button> m_PrefabButton;

    std::map<std::string, Engine::Delegate<const std::string&>> m_Cheats;
    bool m_inicializedCodes = false;
};

} // namespace Orvalis::Game::Service
