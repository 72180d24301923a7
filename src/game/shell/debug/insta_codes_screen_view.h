#pragma once

#include "game/shell/debug/key_group_holder.h"

#include <map>
#include <string>

namespace Engine {
class ScrollView;
}

namespace Orvalis::Game::Service {

class DebugService;

/// The debug menu: a scrolling list of a debug service's groups. It lies over the screens and is not one of them.
class InstaCodesScreenView final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Leaves the menu hidden.
    void Init(Engine::Ref<DebugService> debugService);
    /// Lists the groups as they are now, scrolled to where the menu was closed.
    void Show();
    void Close();

    /// A group of that name that is listed already gains the actions.
    void CreateGroup(const std::string& groupKey, const KeyActions& groupValue);
    void GoOnTop();
    void GoToBottom();
    void LogMessage(const std::string& text) { m_Log->SetText(text); }

private:
    Engine::Task<> RestorePosition();

    Engine::Ref<KeyGroupHolder> m_GroupTemplate;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_BackButton;
    Engine::Ref<Engine::Button> m_TopButton;
    Engine::Ref<Engine::Button> m_DownButton;
    Engine::Ref<Engine::Transform> m_GroupContent;
    Engine::Ref<Engine::ScrollView> m_ScrollRect;
    Engine::Ref<Framework::Screens::TextHelper> m_Log;

    std::map<std::string, Engine::Ref<KeyGroupHolder>> m_ActionButtons;
    Engine::Ref<DebugService> m_DebugService;
    float m_LastKnownPosition = 1; ///< 1 is the top, 0 the bottom.
};

} // namespace Orvalis::Game::Service
