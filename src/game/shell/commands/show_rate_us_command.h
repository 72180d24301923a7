#pragma once

#include "framework/screens/core/i_screen_holder.h"
#include "game/shell/commands/game_command.h"

#include <string>

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Commands {

/// Asks for a rating and counts the answer. Only a good rating leads on to the store.
class ShowRateUsCommand final : public GameCommand {
public:
    using GameCommand::GameCommand;

    std::string ToString() const override;

private:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    void OnExecute() override { FinishAfter(AskForRating()); }

    Engine::Task<> AskForRating();

    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Orvalis::Game::Commands
