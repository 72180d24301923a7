#include "engine/core/globals.h"
#include "engine/runtime/clock.h"
#include "game/channel_id.h"
#include "game/shell/services/dynamic_fps_service.h"
#include "game/shell/services/server_time_service.h"
#include "outside/http/local_http_client.h"
#include "support/engine_test.h"

#include <memory>
#include <string>
#include <utility>

using namespace Engine;
using namespace Orvalis::Game::Service;
using namespace Outside;

namespace {

const DateTime kSiteTime(1994, 11, 15, 8, 12, 31);

HttpResponse Dated(std::string date, int status = 200) {
    return {.Status = status, .Headers = {{"date", std::move(date)}}};
}

class ServerTimeTest : public Testing::EngineTest {
protected:
    ServerTimeTest() {
        RegisterTypes<ServerTimeSettings>();
        AddAsset("Settings/ServerTime", R"({"type": "ServerTimeSettings", "ProbeUrls": ["a", "b", "c"]})");
        Install<IHttpClient>(m_Http);
        Framework::Core::Messages::Subscribe(ChannelId::NO_INTERNET_AVAILABLE, [this] { ++m_Alarms; });
    }

    std::shared_ptr<LocalHttpClient> m_Http = std::make_shared<LocalHttpClient>();
    std::shared_ptr<ServerTimeService> m_Service = std::make_shared<ServerTimeService>();
    int m_Alarms = 0;
};

TEST_F(ServerTimeTest, TheFirstSiteWithAGoodAnswerSetsTheTime) {
    m_Http->SetResponse("b", Dated("Tue, 15 Nov 1994 08:12:31 GMT+00:00"));
    const HttpResponse badAnswers[] = {{.NetworkError = "refused"},
                                       {.Status = 200},
                                       Dated("Mon, 10 Mar 2025 15:00:00 GMT", 503),
                                       Dated("Mon, 10 Mar 2025 15:00:00"),
                                       Dated("Mon, 99 Mar 2025 15:00:00 GMT")};
    for (const HttpResponse& bad : badAnswers) {
        m_Http->SetResponse("a", bad);
        const auto service = std::make_shared<ServerTimeService>();
        Await(service->InitializeAsync(nullptr));
        EXPECT_EQ(service->UtcNow(), kSiteTime);
        service->DeInitialize();
    }
    EXPECT_EQ(m_Http->RequestCount("c"), 0);
    EXPECT_EQ(m_Alarms, 0);
}

TEST_F(ServerTimeTest, TheTimeMovesOnlyWithAReadEveryFiveRealSeconds) {
    Time::SetScale(0.1f);
    Await(m_Service->InitializeAsync(nullptr));
    const DateTime first = m_Service->UtcNow();
    RunFor(4.8);
    EXPECT_EQ(m_Service->UtcNow(), first);
    RunFor(0.4);
    EXPECT_EQ(m_Service->UtcNow(), first + TimeSpan::FromSeconds(5));
}

TEST_F(ServerTimeTest, TheWarpShiftsBothZones) {
    dynamic_cast<VirtualClock&>(Installed<IClock>()).SetUtcOffset(TimeSpan::FromHours(2));
    m_Http->SetResponse("a", Dated(kSiteTime.ToHttpDate()));
    Await(m_Service->InitializeAsync(nullptr));

    m_Service->SetTimeWarp(TimeSpan::FromDays(1));
    EXPECT_EQ(m_Service->UtcNow(), kSiteTime.AddDays(1));
    EXPECT_EQ(m_Service->Now(), kSiteTime.AddHours(26));
}

TEST_F(ServerTimeTest, OfflineRoundsRepeatAtOnceAndStopSilentlyWithTheService) {
    m_Http->SetFailing(true);
    const Task<> init = m_Service->InitializeAsync(nullptr);
    EXPECT_TRUE(m_Service->IsInternetReady());
    RunFor(1);
    EXPECT_FALSE(m_Service->IsInternetReady());
    EXPECT_FALSE(init.IsDone());
    EXPECT_GT(m_Alarms, 3);

    const int requests = m_Http->RequestCount("b");
    ASSERT_TRUE(RunUntil([&] { return m_Http->RequestCount("b") > requests; }));
    const int lastSiteRequests = m_Http->RequestCount("c");
    m_Alarms = 0;
    m_Service->DeInitialize();
    RunFor(1);
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(m_Alarms, 0);
    EXPECT_EQ(m_Http->RequestCount("c"), lastSiteRequests);
}

using DynamicFpsTest = Testing::EngineTest;

TEST_F(DynamicFpsTest, OnlyAnEnabledGovernorLowersTheTargetAndOnlyForALowRate) {
    const struct {
        bool Enabled;
        int Fps, Target;
    } cases[] = {{false, 40, 120}, {true, 60, 120}, {true, 40, 30}};

    for (const auto& [enabled, fps, target] : cases) {
        DynamicFpsService service;
        service.Initialize(nullptr);
        service.m_GameInitialized = enabled;
        Step(1, 1.0 / fps);
        for (int frame = 0; frame < 15 * 60 * fps; ++frame)
            service.OnUpdate();
        EXPECT_EQ(Time::TargetFrameRate(), target) << fps;
    }
}

} // namespace
