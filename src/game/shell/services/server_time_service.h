#pragma once

#include "framework/core/services/time_service.h"
#include "outside/http/http_client.h"

#include <string>
#include <vector>

namespace Orvalis::Game::Service {

/// The asset "Settings/ServerTime".
class ServerTimeSettings final : public Engine::Object {
public:
    static Engine::Ref<ServerTimeSettings> Get();

    void Fields(Engine::FieldList& fields) override;
    /// Refuses an empty list, with which the game could never start.
    void OnAfterDeserialize() override;

    /// Asked in this order until one answers.
    std::vector<std::string> ProbeUrls;
};

/// The game's clock, read again and again from the "date" header of web sites. That also tells whether the internet
/// can be reached: every round in which no site answers publishes NO_INTERNET_AVAILABLE.
///
/// The time does not advance between two reads. A failure of the reading ends the launch.
class ServerTimeService final : public Engine::Object,
                                public Framework::Core::IInitializeWithContextAsync<>,
                                public Framework::Core::ITimeService {
public:
    /// Ends with the first successful read, however long that takes. The first round in which no site answers says
    /// once in the log what it waits for.
    Engine::Task<> InitializeAsync(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    Engine::DateTime Now() const override { return m_ServerTimeUtc.ToLocalTime() + m_TimeWarpTimeSpan; }
    Engine::DateTime UtcNow() const override { return m_ServerTimeUtc + m_TimeWarpTimeSpan; }
    float Time() const override { return static_cast<float>(Engine::Time::Now()); }

    /// Whether the last round reached a site; true while the first one runs.
    bool IsInternetReady() const { return m_IsInternetReady; }
    /// Milliseconds of real time between two rounds: 5 s while online; after a round in which no site answered, 1 s,
    /// doubled with each further such round up to 16 s.
    int TimeToRefresh() const;

    /// The tester's shift, added to every time that is reported.
    void SetTimeWarp(Engine::TimeSpan span) { m_TimeWarpTimeSpan = span; }

private:
    Engine::Task<> CheckConnectionsOverTime();
    /// Asks the sites in order, each after the one before has failed or had its head start, until a date arrives.
    Engine::Task<> CheckConnections();
    bool HaveRequestsEnded() const;
    /// Takes the date of the first request that has one. False if none has yet.
    bool TakeTime();
    /// Each site, and why it gave no date.
    std::string DescribeFailures() const;
    void CancelRequests();

    std::vector<std::string> m_ProbeUrls;
    bool m_IsInternetReady = false;
    bool m_Initialized = false;
    bool m_Cancelled = false;
    int m_FailedRounds = 0;
    Engine::DateTime m_ServerTimeUtc;
    Engine::TimeSpan m_TimeWarpTimeSpan;
    Engine::Task<> m_ProbeLoop;
    Engine::Task<> m_Round; ///< The probe loop's present round.
    /// Those of the present round, in the order of the sites.
    std::vector<Engine::Task<Outside::HttpResponse>> m_Requests;
};

} // namespace Orvalis::Game::Service
