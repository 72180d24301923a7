#pragma once

#include "framework/screens/text_helper.h"
#include "game/shell/debug/key_action.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Orvalis::Game::Service {

/// One button of the debug menu.
class KeyActionButton final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Makes the action all that a click does.
    void AddAction(std::shared_ptr<KeyAction> action);

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Framework::Screens::TextHelper> m_Text;
    std::shared_ptr<KeyAction> m_KeyAction;
};

/// One titled section of the debug menu.
class KeyGroupHolder final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetGroupName(const std::string& name) { m_GroupName->SetText(name); }
    void AddChilds(const KeyActions& actions);
    /// Takes the height of its content, which must be laid out.
    void Resize();

private:
    Engine::Ref<KeyActionButton> m_KeyActionButtonTemplate;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Framework::Screens::TextHelper> m_GroupName;
    int m_Width = 940;
    std::vector<Engine::Ref<KeyActionButton>> m_Actions;
};

} // namespace Orvalis::Game::Service
