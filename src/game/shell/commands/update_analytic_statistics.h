/*
 * Has the statistics service update the session time when the command runs.
 */
#pragma once

#include "game/monetisation/analytics/statistics_service.h"
#include "game/shell/commands/game_command.h"

namespace Orvalis::Game::Commands {

/// Brings the count of play time up to date.
class UpdateAnalyticStatistics final : public GameCommand {
public:
    using GameCommand::GameCommand;

private:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override {
        m_StatisticsService = locator->Get<Analytics::IStatisticsService>();
    }
    void OnExecute() override {
        m_StatisticsService->ForceUpdateSessionTime();
        // The update is a plain call with no task to wait for, so the command ends itself here.
        // Without this it would not report its end, and could hold up the queue.
        Finish();
    }

    Engine::Ref<Analytics::IStatisticsService> m_StatisticsService;
};

} // namespace Orvalis::Game::Commands
