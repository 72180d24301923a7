/*
 * Checks how the server time service takes the time from the date header of web sites, and how the
 * frame rate governor lowers the target rate. The sites a, b and c are answered by a local HTTP
 * client that can fail or stall, and RunFor moves time on. The service announces a loss of the
 * internet with a message, which the fixture counts and notes together with the pause that
 * follows. A service goes on reading after its start, so tests that make their own end it with
 * DeInitialize.
 */
#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/runtime/clock.h"
#include "game/channel_id.h"
#include "game/shell/services/dynamic_fps_service.h"
#include "game/shell/services/server_time_service.h"
#include "outside/http/local_http_client.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Game::Service;
using namespace Outside;
using namespace testing;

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
        // The pause is read while the message is being sent, so the service must have set it by
        // then. A message from any service raises m_Alarms, but the pause noted is that of
        // m_Service.
        Framework::Core::Messages::Subscribe(ChannelId::NO_INTERNET_AVAILABLE, [this] {
            ++m_Alarms;
            m_Pauses.push_back(m_Service->TimeToRefresh());
        });
    }

    std::shared_ptr<LocalHttpClient> m_Http = std::make_shared<LocalHttpClient>();
    std::shared_ptr<ServerTimeService> m_Service = std::make_shared<ServerTimeService>();
    int m_Alarms = 0;
    /// The pause that follows each round in which no site answered.
    std::vector<int> m_Pauses;
};

TEST_F(ServerTimeTest, TheFirstSiteWithAGoodAnswerSetsTheTime) {
    m_Http->SetResponse("b", Dated("Tue, 15 Nov 1994 08:12:31 GMT+00:00"));
    // In turn: no connection, no date, a good date with an error status, a date without its zone,
    // and a day that does not exist. The dates are from 2025, so accepting one would show as a
    // time other than kSiteTime.
    const HttpResponse badAnswers[] = {{.NetworkError = "refused"},
                                       {.Status = 200},
                                       Dated("Mon, 10 Mar 2025 15:00:00 GMT", 503),
                                       Dated("Mon, 10 Mar 2025 15:00:00"),
                                       Dated("Mon, 99 Mar 2025 15:00:00 GMT")};
    for (const HttpResponse& bad : badAnswers) {
        m_Http->SetResponse("a", bad);
        // A new service for each bad answer, so that each begins with a round of its own and
        // starts at site a.
        const auto service = std::make_shared<ServerTimeService>();
        Await(service->InitializeAsync(nullptr));
        EXPECT_EQ(service->UtcNow(), kSiteTime);
        service->DeInitialize();
    }
    EXPECT_EQ(m_Http->RequestCount("c"), 0);
    EXPECT_EQ(m_Alarms, 0);
}

TEST_F(ServerTimeTest, TheTimeMovesOnlyWithAReadEveryFiveRealSeconds) {
    // At a tenth of the speed the 5.2 seconds below are about half a second of game time, so a
    // wait measured in game time would not end within the test.
    Time::SetScale(0.1f);
    Await(m_Service->InitializeAsync(nullptr));
    const DateTime first = m_Service->UtcNow();
    RunFor(4.8);
    EXPECT_EQ(m_Service->UtcNow(), first);
    // 4.8 and 0.4 seconds pass the five-second mark, and the time then jumps by the whole five
    // seconds at once.
    RunFor(0.4);
    EXPECT_EQ(m_Service->UtcNow(), first + TimeSpan::FromSeconds(5));
}

TEST_F(ServerTimeTest, TheWarpShiftsBothZones) {
    dynamic_cast<VirtualClock&>(Installed<IClock>()).SetUtcOffset(TimeSpan::FromHours(2));
    m_Http->SetResponse("a", Dated(kSiteTime.ToHttpDate()));
    Await(m_Service->InitializeAsync(nullptr));

    m_Service->SetTimeWarp(TimeSpan::FromDays(1));
    EXPECT_EQ(m_Service->UtcNow(), kSiteTime.AddDays(1));
    // One day of warp and two hours of zone offset make 26 hours.
    EXPECT_EQ(m_Service->Now(), kSiteTime.AddHours(26));
}

TEST_F(ServerTimeTest, OfflineRoundsComeFurtherApartSayOnceWhatTheStartWaitsForAndStopSilentlyWithTheService) {
    m_Http->SetFailing(true);
    const Task<> init = m_Service->InitializeAsync(nullptr);
    // No round has failed yet, and until one does the internet counts as present.
    EXPECT_TRUE(m_Service->IsInternetReady());
    RunFor(60);
    EXPECT_FALSE(m_Service->IsInternetReady());
    EXPECT_FALSE(init.IsDone());
    // The pause doubles from one second up to sixteen and stays there. Rounds fall at 0, 1, 3, 7,
    // 15, 31 and 47 seconds, and the next would be at 63, so sixty seconds hold seven.
    EXPECT_THAT(m_Pauses, ElementsAre(1000, 2000, 4000, 8000, 16000, 16000, 16000));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(AllOf(HasSubstr("Waiting for the time of day"),
                                                              HasSubstr("a (The local stand-in is set to fail)"),
                                                              HasSubstr("c (The local stand-in is set to fail)"))));

    // Back online the pace is that of the reads again, and a new loss begins with the shortest pause.
    m_Http->SetFailing(false);
    // The longest pause is 16 seconds, so the next round comes within the 17 given here.
    Await(init, 17);
    EXPECT_EQ(m_Service->TimeToRefresh(), 5000);
    m_Pauses.clear();
    m_Http->SetFailing(true);
    // The next read is due within five seconds and fails, and another follows a second later. The
    // third would come two seconds after that, beyond this span.
    RunFor(6.5);
    EXPECT_THAT(m_Pauses, ElementsAre(1000, 2000));
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

    const int requests = m_Http->RequestCount("c");
    m_Alarms = 0;
    m_Service->DeInitialize();
    // Longer than the longest pause, so a round that was still planned would show itself.
    RunFor(20);
    EXPECT_EQ(m_Alarms, 0);
    EXPECT_EQ(m_Http->RequestCount("c"), requests);
}

TEST_F(ServerTimeTest, ASiteThatHangsKeepsTheNextOneFromBeingAskedOnlyForAWhile) {
    m_Http->SetResponse("b", Dated(kSiteTime.ToHttpDate()));
    m_Http->SetStalled(true);
    const Task<> init = m_Service->InitializeAsync(nullptr);
    // The first site is given a head start: after 1.5 seconds it is still the only one asked, and
    // by 2.5 the second has been asked as well.
    RunFor(1.5);
    EXPECT_EQ(m_Http->RequestCount("b"), 0);
    RunFor(1);
    ASSERT_EQ(m_Http->WaitingCount(), 2);

    // Index 1 is the request to b. The one to a goes on hanging, and the start must complete
    // without it.
    m_Http->Release(1);
    Await(init);
    EXPECT_EQ(m_Service->UtcNow(), kSiteTime);
    EXPECT_EQ(m_Http->RequestCount("c"), 0);
    EXPECT_EQ(m_Alarms, 0);

    // The service ends while the first site of a round has its head start: no other is asked.
    const auto ended = std::make_shared<ServerTimeService>();
    const Task<> endedInit = ended->InitializeAsync(nullptr);
    RunFor(0.5);
    ended->DeInitialize();
    RunFor(5);
    EXPECT_TRUE(endedInit.IsDone());
    // The one request is from the first half of the test. Ending the service also completes its
    // start, so that nobody waits for it for ever.
    EXPECT_EQ(m_Http->RequestCount("b"), 1);
    EXPECT_EQ(m_Alarms, 0);
}

TEST_F(ServerTimeTest, AFailureOfTheReadingFailsTheStartOrEndsTheLaunch) {
    // The popup that the loss of the internet brings up cannot be made.
    Framework::Core::Messages::Subscribe(ChannelId::NO_INTERNET_AVAILABLE, [] {
        throw std::runtime_error("Templates/Popups/NoInternet.json:3: broken");
    });
    m_Http->SetFailing(true);
    // While the start is awaited, the error travels through its task and the launch failure stays
    // empty.
    const Task<> init = m_Service->InitializeAsync(nullptr);
    EXPECT_THAT([&] { Await(init); }, ThrowsMessage<std::runtime_error>(HasSubstr("NoInternet.json:3")));
    EXPECT_FALSE(LaunchFailure());

    m_Http->SetFailing(false);
    const auto later = std::make_shared<ServerTimeService>();
    Await(later->InitializeAsync(nullptr));
    m_Http->SetFailing(true);
    // Long enough for the next regular read. With the start over no caller awaits the reading, so
    // its error is logged and becomes the launch failure.
    RunFor(6);
    EXPECT_THAT(LaunchFailure(), Optional(HasSubstr("NoInternet.json:3")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoInternet.json:3")));
    later->DeInitialize();
}

using DynamicFpsTest = Testing::EngineTest;

// At 60 frames a second the target stays at 120, and at 40 it drops to 30, but only with the
// governor enabled.
TEST_F(DynamicFpsTest, OnlyAnEnabledGovernorLowersTheTargetAndOnlyForALowRate) {
    const struct {
        bool Enabled;
        int Fps, Target;
    } cases[] = {{false, 40, 120}, {true, 60, 120}, {true, 40, 30}};

    for (const auto& [enabled, fps, target] : cases) {
        DynamicFpsService service;
        service.Initialize(nullptr);
        service.m_GameInitialized = enabled;
        // One frame of the wanted length sets the frame time that the direct OnUpdate calls below
        // then see.
        Step(1, 1.0 / fps);
        // Fifteen minutes' worth of frames, which is 36,000 calls at 40 a second.
        for (int frame = 0; frame < 15 * 60 * fps; ++frame)
            service.OnUpdate();
        EXPECT_EQ(Time::TargetFrameRate(), target) << fps;
    }
}

} // namespace
