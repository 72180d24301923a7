/*
 * Turns tester mode on when the right code is entered and offers the known commands as buttons.
 * Send splits the input line and looks the first word up in m_Cheats; a line without a known
 * command goes to SetTester as a code. Success stores the flag in the preferences, creates the
 * buttons and publishes a message. On later starts Awake reads the flag and creates the buttons
 * straight away.
 */
#include "game/shell/debug/service_key_view.h"

#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/channel_id.h"

#include <cstddef>
#include <stdexcept>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Service {
namespace {

constexpr const char* kTesterKey = "_d_e_qtXbhYq";
constexpr std::size_t kCodeLength = 4;
/// The one command that gets no button.
constexpr const char* kUnlistedCommand = "codes";
const Vector3 kFirstButtonPosition{10, 255, 0};

} // namespace

Ref<TesterSettings> TesterSettings::Get() {
    return Engine::Assets::Load<TesterSettings>("Settings/Tester");
}

void TesterSettings::Fields(FieldList& fields) {
    fields.Add("pinToCheck", pinToCheck);
}

void TesterSettings::OnAfterDeserialize() {
    // Both tests are needed: "12345" fails the first and "12a4" the second. The code stays a
    // string, so "0042" keeps its leading zeros when compared.
    if (pinToCheck.size() != kCodeLength || pinToCheck.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("pinToCheck must be four digits");
}

bool ServiceKeyView::TesterOn() {
    // A value other than 1 counts as off.
    return Preferences::GetInt(kTesterKey) == 1;
}

void ServiceKeyView::SetTesterOn(bool on) {
    Preferences::SetInt(kTesterKey, on ? 1 : 0);
}

void ServiceKeyView::Fields(FieldList& fields) {
    Screen::Fields(fields);
    fields.Add("Panel", m_Panel);
    fields.Add("SendButton", m_SendButton);
    fields.Add("Inputfield", m_Inputfield);
    fields.Add("MessageText", m_MessageText);
    fields.Add("_PrefabButton", m_PrefabButton);
}

void ServiceKeyView::Awake() {
    // The command must be in the map before CodesCheat runs, since the buttons are made from the
    // map once and a later entry would get none.
    m_Cheats["settester"] = {this, &ServiceKeyView::SetTester};
    UIExtensions::AddListener(m_SendButton, {this, &ServiceKeyView::Send});
    if (TesterOn())
        CodesCheat();
}

Task<> ServiceKeyView::OnSetupBeforeShow() {
    m_Inputfield->SetText("");
    m_MessageText->SetText("");
    return {};
}

void ServiceKeyView::Send() {
    const std::string line = m_Inputfield->GetText();
    const std::size_t space = line.find(' ');
    // "settester 1234" calls the command with "1234". Without a space, the whole line is the name
    // and the argument is empty; "1234" alone matches no command and is tried as the code.
    const auto command = m_Cheats.find(line.substr(0, space));
    if (command == m_Cheats.end())
        SetTester(line);
    else
        command->second(space == line.npos ? "" : line.substr(space + 1));
}

void ServiceKeyView::SetTester(const std::string& code) {
    if (code != TesterSettings::Get()->pinToCheck) {
        m_MessageText->SetText("<color=#FF0000FF>bad tester, try it again!</color>");
        return;
    }
    SetTesterOn(true);
    CodesCheat();
    Messages::Publish(ChannelId::KEY_SERVICE_ENABLE);
    m_MessageText->SetText("<color=#FF0000FF> set tester done!</color>");
}

void ServiceKeyView::CodesCheat() {
    if (m_inicializedCodes)
        return;

    // Buttons run downwards in the map's alphabetical order: the first at y 255, the next at 228,
    // then 201.
    Vector3 position = kFirstButtonPosition;
    for (const auto& [name, command] : m_Cheats) {
        if (name == kUnlistedCommand)
            continue;
        const Ref<Button> button = Instantiate(m_PrefabButton, GetTransform());
        // The name is captured by copy, so the handler does not depend on the loop's reference.
        UIExtensions::AddListener(button, {this, [this, name] { m_Inputfield->SetText(name); }});
        button->GetTransform()->SetLocalPosition(position);
        // The copy may still be inactive here, as it is activated only below, so the search for
        // its label includes inactive objects.
        button->GetComponentInChildren<Text>(Inactive::Include)->SetText(name);
        button->GetGameObject()->SetActive(true);
        position.y -= COMMAND_BUTTON_HEIGHT;
    }
    m_inicializedCodes = true;
}

} // namespace Orvalis::Game::Service
