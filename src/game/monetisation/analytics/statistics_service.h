#pragma once

#include "framework/core/services/time_service.h"

namespace Gameplay {
struct RunStatistics;
}

namespace Quenwick::User {
class User;
namespace DataModules {
struct StatisticData;
}
} // namespace Quenwick::User

namespace Orvalis::Game::Analytics {

class IAnalyticsBackend;

class IStatisticsService : public Framework::Core::IInitializable<>,
                           public Framework::Core::IStarteable,
                           public Framework::Core::IApplicationState {
public:
    virtual void ForceUpdateSessionTime() = 0;
    /// Counts this launch as a session, once, in the statistics and in the progress that the rate-us prompt reads. A
    /// launch counts only once it has come through to its main menu, so that one that content ends leaves the save as
    /// it was.
    virtual void CountSession() = 0;
};

/// Counts launches and seconds of play in the player's data, and reports both as user properties whenever the time has
/// grown. Time without focus does not count. It never saves: the counts go along with the next save.
class StatisticsService final : public Engine::Object, public IStatisticsService {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnStart() override;
    void DeInitialize() override;
    void ApplicationPause(bool) override {}
    void ApplicationFocus(bool focus) override;

    void ForceUpdateSessionTime() override { UpdateSessionTime(); }
    void CountSession() override;

private:
    int UtcSecsNow() const;
    void OnLevelEnd(const ::Gameplay::RunStatistics&) { UpdateSessionTime(); }
    void UpdateSessionTime();

    Engine::Ref<Framework::Core::ITimeService> m_TimeService;
    Engine::Ref<IAnalyticsBackend> m_AnalyticsBackend;
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Quenwick::User::DataModules::StatisticData> m_StatisticData;
    /// The second up to which time has been accounted for.
    int m_StartTime = 0;
    bool m_Initialized = false;
    bool m_SessionCounted = false;
};

} // namespace Orvalis::Game::Analytics
