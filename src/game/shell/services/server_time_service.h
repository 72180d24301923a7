#pragma once

#include "framework/core/services/time_service.h"
#include "outside/http/http_client.h"

#include <optional>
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
/// The time does not advance between two reads.
class ServerTimeService final : public Engine::Object,
                                public Framework::Core::IInitializeWithContextAsync<>,
                                public Framework::Core::ITimeService {
public:
    /// Ends with the first successful read, however long that takes.
    Engine::Task<> InitializeAsync(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    Engine::DateTime Now() const override { return m_ServerTimeUtc.ToLocalTime() + m_TimeWarpTimeSpan; }
    Engine::DateTime UtcNow() const override { return m_ServerTimeUtc + m_TimeWarpTimeSpan; }
    float Time() const override { return static_cast<float>(Engine::Time::Now()); }

    /// Whether the last round reached a site; true while the first one runs.
    bool IsInternetReady() const { return m_IsInternetReady; }
    /// Milliseconds of real time between two rounds.
    int TimeToRefresh() const;

    /// The tester's shift, added to every time that is reported.
    void SetTimeWarp(Engine::TimeSpan span) { m_TimeWarpTimeSpan = span; }

private:
    Engine::Task<> CheckConnectionsOverTime();
    Engine::Task<> CheckConnections();
    Engine::Task<bool> CheckTime(std::string url);

    std::vector<std::string> m_ProbeUrls;
    bool m_IsInternetReady = false;
    bool m_Initialized = false;
    bool m_Cancelled = false;
    Engine::DateTime m_ServerTimeUtc;
    Engine::TimeSpan m_TimeWarpTimeSpan;
    Engine::Task<> m_ProbeLoop;
    std::optional<Engine::Task<Outside::HttpResponse>> m_Request;
};

} // namespace Orvalis::Game::Service
