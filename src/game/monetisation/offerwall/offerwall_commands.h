#pragma once

#include "framework/screens/core/i_screen_holder.h"
#include "game/shell/commands/game_command.h"

#include <string>

namespace Orvalis::Game::Ads {

class IAdsOfferwallCreditsService;

/// Holds while there are credits to announce.
class ConditionOfferwallCredits final : public Framework::Conditions::Condition {
public:
    void SetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    bool IsTrue() const override;

private:
    Engine::Ref<IAdsOfferwallCreditsService> m_AdsOfferwallCreditsService;
};

/// Asks for new credits and finishes at once.
class CheckOfferwallCreditsCommand final : public Commands::GameCommand {
public:
    using GameCommand::GameCommand;

private:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    void OnExecute() override;

    Engine::Ref<IAdsOfferwallCreditsService> m_AdsOfferwallCreditsService;
};

/// Holds the queue until the player has closed the reward dialog.
class ShowOfferwallRewardCommand final : public Commands::GameCommand {
public:
    using GameCommand::GameCommand;

    std::string ToString() const override;

private:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    void OnExecute() override { FinishAfter(ShowReward()); }

    Engine::Task<> ShowReward();

    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
};

} // namespace Orvalis::Game::Ads
