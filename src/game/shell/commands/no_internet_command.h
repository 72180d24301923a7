#pragma once

#include "framework/screens/core/i_screen_holder.h"
#include "game/shell/commands/game_command.h"
#include "game/shell/services/server_time_service.h"

namespace Orvalis::Game::Commands {

/// Shows the no-internet dialog, again after each closing, until the internet is back.
class NoInternetCommand final : public GameCommand {
public:
    using GameCommand::GameCommand;

private:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    void OnExecute() override { FinishAfter(ShowWhileOffline()); }

    Engine::Task<> ShowWhileOffline();

    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    Engine::Ref<Service::ServerTimeService> m_ServerTimeService;
};

} // namespace Orvalis::Game::Commands
