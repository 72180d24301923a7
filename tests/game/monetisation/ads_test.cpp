/*
 * Drives the real ads service through its ironSource adapter against a local mediation network
 * that the tests can stall, empty, cap or make fail. The fixture installs that network, Construct
 * builds the service and hooks it into the frame loop, and Start also completes the
 * initialisation. Callbacks of a video show are collected as text in m_Calls and impression events
 * in m_Impressions, which the tests compare with whole expected lists. Video callbacks come out of
 * later updates, so a test has to Step or RunFor between asking and checking.
 */
#include "engine/core/enum_names.h"
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "framework/core/dependencies/dependency_locator.h"
#include "framework/core/services/id_service.h"
#include "game/monetisation/ads/ads_service.h"
#include "game/monetisation/ads/ads_settings.h"
#include "game/monetisation/ads/iron_source_ads_implementation.h"
#include "outside/ads/local_ad_mediation.h"
#include "outside/ads/test_ad_panel.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::Game::Ads;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

// Keeps repeated heights too, so a test can tell two equal notices from one.
struct BannerListener final : Object, IBannerSizeListener {
    void ProcessBannerHeight(float height) override { Heights.push_back(height); }

    std::vector<float> Heights;
};

// Answers Ready for any placement, so a refused offerwall must have been stopped by the service.
// The readiness and credits calls leave no line in Calls.
struct RecordingOfferwall final : Object, IAdOfferwall {
    void Init(Ref<IAdsService>, Ref<AdsSettings>) override { Calls.emplace_back("init"); }
    void Show(const std::string& placement, const std::string& category) override {
        Calls.push_back(placement + " " + category);
    }
    AdReadiness IsReady(const std::string&) override { return {AdStatus::Ready}; }
    void GetOfferwallCredits(CreditsAction action) override { action(5, 0); }
    void SetUserIsPayer() override { Calls.emplace_back("payer"); }

    Lines Calls;
};

/// The real service and adapter on the local stand-in.
class AdsTest : public Testing::EngineTest {
protected:
    // Switches on the ad kinds the tests use. The network is installed here, before Construct
    // makes the adapter, and a test that wants other settings changes them before it constructs
    // the service.
    AdsTest() {
        Install<Outside::IAdMediation>(m_Network);
        m_Locator->Register(m_Ids);
        m_Settings->AdsEnabled = m_Settings->InterstitialsEnabled = m_Settings->RewardedVideoEnabled = true;
        m_Settings->BannerEnabled = m_Settings->OfferwallEnabled = true;
    }

    // Stops short of InitAsync, so that a test can also question a service that is not initialised
    // yet.
    void Construct() {
        m_Ads = std::make_shared<AdsService>(std::make_shared<IronSourceAdsImplementation>(), m_Settings,
                                             OfferwallTable{{"Wall", m_Offerwall}});
        m_Ads->Initialize(std::make_shared<LocatorContext>(m_Locator));
        // An impression becomes one line such as "RewardedVideo Revive Shown". The third argument
        // is left out of it.
        m_Ads->AdImpressionEvent.Add([this](AdType type, std::string placement, std::string, AdStatus status) {
            m_Impressions.push_back(fmt::format("{} {} {}", EnumName(type), placement, EnumName(status)));
        });
        FrameLoop::Add(FramePhase::Update, {m_Ads.get(), &AdsService::OnUpdate});
    }

    // A second call builds a new service on the same network, settings and offerwall, which is how
    // a test plays the next launch of the game.
    void Start(bool isPayer = false) {
        Construct();
        Await(m_Ads->InitAsync(isPayer));
        Step();
    }

    // The name goes in front of each callback's line, so that several shows can be told apart: "2
    // " gives "2 closed", and the empty default gives plain "closed".
    void ShowVideo(const std::string& name = "") {
        // Each callback owns its finished line, because it runs in a later update, when name and
        // note no longer exist.
        const auto note = [&](const char* what) { return [this, line = name + what] { m_Calls.push_back(line); }; };
        m_Ads->ShowRewarded("Revive", "", note("reward"), note("fail"), note("closed"));
    }

    // The three updates give the key time to close the ad and the service time to pass the closing
    // on.
    void PressEscape() {
        Input::InjectKeyStroke(Key::Escape);
        Step(3);
    }

    std::shared_ptr<Outside::LocalAdMediation> m_Network = std::make_shared<Outside::LocalAdMediation>();
    std::shared_ptr<IdService> m_Ids = std::make_shared<IdService>();
    std::shared_ptr<DependencyLocator> m_Locator = std::make_shared<DependencyLocator>();
    std::shared_ptr<AdsSettings> m_Settings = std::make_shared<AdsSettings>();
    std::shared_ptr<RecordingOfferwall> m_Offerwall = std::make_shared<RecordingOfferwall>();
    std::shared_ptr<AdsService> m_Ads;
    Lines m_Impressions;
    Lines m_Calls;
};

TEST_F(AdsTest, AVideoHoldsTheGameForThreeSecondsAndThenPays) {
    Start();
    ShowVideo();
    Step();
    // Taken after the update that brings the video up, so the comparison below covers just the
    // time in which the game is held.
    const double gameTime = Time::Now();
    RunFor(2.9);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_THAT(m_Calls, IsEmpty());

    // 2.9 and 0.2 seconds make 3.1, just past the three seconds after which the video pays and
    // closes.
    RunFor(0.2);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(m_Calls, ElementsAre("reward", "closed"));
    EXPECT_THAT(m_Impressions, ElementsAre("RewardedVideo Revive Shown"));
}

TEST_F(AdsTest, EscapeClosesAVideoWithoutItsRewardAndDoesNotReachTheGame) {
    Start();
    // Stands for game code that reads the key in an ordinary update. Its line would appear in
    // m_Calls if the ad let the key through.
    FrameLoop::Add(FramePhase::Update, [this] {
        if (Input::KeyDown(Key::Escape))
            m_Calls.emplace_back("the game saw Escape");
    });
    ShowVideo();
    // One second is well short of the three that earn the reward, so a closing now must come
    // without it.
    RunFor(1);
    PressEscape();
    EXPECT_FALSE(m_Network->OpenAd());
    EXPECT_THAT(m_Calls, ElementsAre("closed"));
}

TEST_F(AdsTest, NoInterstitialOpensUnderAVideoThatIsOnItsWay) {
    Start();
    ShowVideo();
    // Asked for before any update has run, while the video is requested but not yet up. After four
    // seconds the video is over, and an interstitial that had merely been queued behind it would
    // show as an open panel.
    m_Ads->ShowInterstitial("", "");
    RunFor(4);
    EXPECT_THAT(m_Calls, ElementsAre("reward", "closed"));
    EXPECT_FALSE(Scenes::FindComponent<Outside::TestAdPanel>());
}

// Feeds the service notices in awkward orders. In "CR." the closing comes before the reward within
// one update, and the reward is dropped. In "RC.S.L." both count, and the two failures that follow
// are ignored. In "LRC." the failure came first, so the later reward is dropped while the closing
// is still passed on.
TEST_F(AdsTest, OneShowRunsAtMostOneOfRewardAndFailureOnce) {
    // Reward, Closed, Show failed, Load failed; a dot is an update.
    const std::pair<std::string, Lines> cases[] = {
        {"CR.", {"closed"}},   {"C.R.S.", {"closed"}}, {"RC.S.L.", {"reward", "closed"}},
        {"RS.R.", {"reward"}}, {"S.L.R.", {"fail"}},   {"LRC.", {"fail", "closed"}},
    };
    Start();
    // Stalled after the start, so the network holds the show requests and the notices raised by
    // the loop are the ones that decide the outcome.
    m_Network->SetStalled(true);
    for (const auto& [notices, expected] : cases) {
        ShowVideo();
        for (const char notice : notices) {
            if (notice == 'R')
                m_Network->OnVideoRewarded.Raise("Revive");
            else if (notice == 'C')
                m_Network->OnVideoClosed.Raise();
            else if (notice == '.')
                Step();
            else
                (notice == 'S' ? m_Network->OnVideoShowFailed : m_Network->OnVideoLoadFailed).Raise("id", "error");
        }
        EXPECT_EQ(std::exchange(m_Calls, {}), expected) << notices;
        // The request that stalled is let go, as a failure that comes too late to count.
        m_Network->SetFailing(true);
        m_Network->Release(0);
        // Two updates bring the late failure through. It must add nothing, or it would also spoil
        // the next case.
        Step(2);
        m_Network->SetFailing(false);
        EXPECT_THAT(m_Calls, IsEmpty());
    }
}

// Plays pairs of shows in one update or two updates apart, and expects the first ad to win
// whichever way. A refused interstitial is reported as Capped, a refused video as NoFill.
TEST_F(AdsTest, AnAdAskedForWhileAnotherIsUpOrOnItsWayIsRefusedAndEveryShowEndsOnce) {
    struct Case {
        std::string Steps; ///< V a video, I an interstitial, a dot an update
        Lines Calls;
        Lines Impressions;
    };
    const Lines videoThenVideo{"RewardedVideo Revive Shown", "RewardedVideo Revive NoFill"};
    const Lines videoThenInterstitial{"RewardedVideo Revive Shown", "Interstitial Run Capped"};
    const Case cases[] = {
        // The second video is refused without a failure, which would pay its caller: it is only closed.
        {"VV", {"2 closed", "1 reward", "1 closed"}, videoThenVideo},
        {"V..V", {"2 closed", "1 reward", "1 closed"}, videoThenVideo},
        {"VI", {"1 reward", "1 closed"}, videoThenInterstitial},
        {"V..I", {"1 reward", "1 closed"}, videoThenInterstitial},
        {"IV", {"2 fail"}, {"Interstitial Run Shown", "RewardedVideo Revive NoFill"}},
    };
    Start();
    for (const auto& [steps, calls, impressions] : cases) {
        // Counts videos and interstitials alike, so a callback's number is the position of its
        // show: in "IV" the video is the second, hence "2 fail".
        int shows = 0;
        for (const char step : steps) {
            if (step == '.')
                Step();
            else if (++shows; step == 'V')
                ShowVideo(fmt::format("{} ", shows));
            else
                m_Ads->ShowInterstitial("Run", "");
        }
        // Four seconds let a video end by itself. An interstitial stays up until Escape, which is
        // pressed just when something is still open.
        RunFor(4);
        if (m_Network->OpenAd())
            PressEscape();
        EXPECT_FALSE(m_Network->OpenAd()) << steps;
        EXPECT_EQ(std::exchange(m_Calls, {}), calls) << steps;
        EXPECT_EQ(std::exchange(m_Impressions, {}), impressions) << steps;
        // One update as long as the pause between interstitials, so that a case which showed one
        // does not leave the next case capped.
        Step(1, Outside::LocalAdMediation::kInterstitialPauseSeconds);
        Step();
    }
}

TEST_F(AdsTest, TheNetworkHasNoVideoAndCapsInterstitialsWhileAnAdIsUpOrOnItsWay) {
    Start();
    Lines failures;
    m_Network->OnVideoShowFailed.Add([&](std::string, std::string error) { failures.push_back(error); });
    // Goes to the network directly, past the service, to check the rule that the network itself
    // keeps.
    m_Network->ShowRewardedVideo("Revive");
    // The first pass runs before any update, the second after one. Each asks for another video and
    // is refused, which makes the two failures expected below.
    for (const char* moment : {"on its way", "up"}) {
        EXPECT_FALSE(m_Network->HasRewardedVideo()) << moment;
        EXPECT_TRUE(m_Network->IsInterstitialCapped("Run")) << moment;
        m_Network->ShowRewardedVideo("Revive");
        Step();
    }
    PressEscape();
    EXPECT_THAT(failures, ElementsAre("Another ad is up", "Another ad is up"));
    EXPECT_TRUE(m_Network->HasRewardedVideo());
}

// Both shows log their impression at once, but their failures wait for an update. By then the
// second show has taken the place of the first, so "first fail" never comes. The second impression
// is Capped although the network still has no videos, so the cap is what gets reported.
TEST_F(AdsTest, AVideoThatIsNotReadyFailsInTheNextUpdateAndANewShowReplacesTheLast) {
    Start();
    m_Network->SetHasVideos(false);
    ShowVideo("first ");
    m_Network->Cap("Revive");
    ShowVideo("second ");
    EXPECT_THAT(m_Calls, IsEmpty());
    Step(2);
    EXPECT_THAT(m_Calls, ElementsAre("second fail"));
    EXPECT_THAT(m_Impressions, ElementsAre("RewardedVideo Revive NoFill", "RewardedVideo Revive Capped"));
}

TEST_F(AdsTest, TheNextInterstitialIsLoadedWhenOneClosesAndWaitsForItsTurn) {
    Start();
    m_Ads->ShowInterstitial("Run", "");
    ASSERT_TRUE(m_Network->OpenAd());
    PressEscape();
    // The pause has not passed yet, so this request is refused as Capped and opens nothing.
    m_Ads->ShowInterstitial("Run", "");
    EXPECT_FALSE(m_Network->OpenAd());
    EXPECT_THAT(m_Impressions, ElementsAre("Interstitial Run Shown", "Interstitial Run Capped"));

    Step(1, Outside::LocalAdMediation::kInterstitialPauseSeconds);
    EXPECT_TRUE(m_Ads->IsInterstitialReady("Run"));
}

// The request made at the start hangs and accounts for the first 1. The second and fourth checks
// each add a request, which gives 1, 2, 2, 3.
TEST_F(AdsTest, EverySecondCheckWithoutAnInterstitialAsksForOne) {
    // Must come before Start, or the first load would succeed and the checks would find an
    // interstitial ready.
    m_Network->SetStalled(true);
    Start();
    std::vector<std::size_t> requests;
    for (int check = 0; check < 4; ++check) {
        EXPECT_EQ(m_Ads->IsInterstitialReady("Run").Status, AdStatus::NoFill);
        requests.push_back(m_Network->WaitingCount());
    }
    EXPECT_THAT(requests, ElementsAre(1, 2, 2, 3));
}

TEST_F(AdsTest, APayerKeepsOnlyVideosAndOfferwallsFromTheNextLaunchOn) {
    Start();
    m_Ads->CheckPlayerIsPayerAndTag();
    m_Ads->SetUserIsPayer();
    // The check of a player who does not pay records nothing; "payer" comes from SetUserIsPayer.
    // The exchange empties the list, so that the second launch is judged by its own calls.
    EXPECT_THAT(std::exchange(m_Offerwall->Calls, {}), ElementsAre("init", "payer"));
    EXPECT_TRUE(m_Ads->IsInterstitialReady("Run"));

    Start(/*isPayer=*/true);
    m_Ads->CheckPlayerIsPayerAndTag();
    // Two offerwalls are asked for and one is shown. It is shown under the placement
    // DefaultOfferWall, not under the name the caller gave.
    m_Ads->ShowOfferwall("Unknown", "menu");
    m_Ads->ShowOfferwall("Wall", "menu");
    m_Ads->ShowInterstitial("Run", "");
    m_Ads->ShowBanner();
    Step(2);
    EXPECT_THAT(m_Offerwall->Calls, ElementsAre("init", "payer", "DefaultOfferWall menu"));
    EXPECT_EQ(m_Ads->IsInterstitialReady("Run").Status, AdStatus::NotEnabled);
    EXPECT_FALSE(m_Network->OpenAd() || m_Network->IsBannerShown());
    EXPECT_TRUE(m_Ads->IsRewardedVideoReady("Revive"));
}

TEST_F(AdsTest, NothingAnswersBeforeInitialisationOrWithAdsOff) {
    m_Settings->AdsEnabled = false;
    Construct();
    // The first pass runs before InitAsync and gets NoFill. The call at the end of the body
    // initialises the service, so the second pass meets the disabled settings and gets NotEnabled.
    // Neither pass may call back a video's caller.
    for (const AdStatus expected : {AdStatus::NoFill, AdStatus::NotEnabled}) {
        EXPECT_EQ(m_Ads->IsInterstitialReady("Run").Status, expected);
        EXPECT_EQ(m_Ads->IsRewardedVideoReady("Revive").Status, expected);
        EXPECT_EQ(m_Ads->IsOfferwallReady("Wall").Status, expected);
        ShowVideo();
        RunFor(4);
        Await(m_Ads->InitAsync(false));
    }
    EXPECT_THAT(m_Calls, IsEmpty());
    EXPECT_THAT(m_Impressions, IsEmpty());

    EXPECT_EQ(m_Network->UserId(), m_Ids->VelmorId()) << "the network is started all the same";
    // A player id that changes after the start has to reach the network as well.
    m_Ids->VelmorIdChangedEvent().Raise("old", "new");
    EXPECT_EQ(m_Network->UserId(), "new");
}

// Registering reports 0 at once, the two banners that load report 95 each, and the failed one
// reports 0. The refresh after the listener is removed adds no fifth entry.
TEST_F(AdsTest, ListenersFollowTheBannersHeight) {
    Start();
    const auto listener = std::make_shared<BannerListener>();
    m_Ads->RegisterBannerSizeListener(listener, /*refreshImmediately=*/true);
    for (const bool failing : {false, false, true}) {
        m_Network->SetFailing(failing);
        m_Ads->ShowBanner();
        Step(2);
        EXPECT_EQ(m_Network->IsBannerShown(), !failing);
    }
    m_Ads->UnregisterBannerSizeListener(listener);
    m_Ads->RefreshCanvas(1);
    EXPECT_THAT(listener->Heights, ElementsAre(0, 95, 95, 0));
}

TEST_F(AdsTest, TheBannersHeightSuitsTheScreen) {
    // The expected heights are 55 or 95 times dpi / 160 rounded to a whole number: 480 dpi gives 3
    // * 95 = 285, and 79 dpi gives 0. Halves round to even, so 2.5 and 1.5 both become 2. At that
    // scale a screen of 1440 still takes the low banner (110), while 1441 takes the high one
    // (190).
    const std::tuple<float, int, int> cases[] = {{160, 1280, 95}, {160, 720, 55},   {480, 2400, 285},
                                                 {79, 960, 0},    {400, 1440, 110}, {240, 1441, 190}};
    const auto adapter = std::make_shared<IronSourceAdsImplementation>();
    for (const auto& [dpi, screenHeight, expected] : cases) {
        // One adapter serves all cases, so it has to read the display anew on each call instead of
        // keeping its first answer.
        Display::Configure({.Height = screenHeight, .Dpi = dpi});
        EXPECT_EQ(adapter->GetBannerHeight(), expected) << dpi << " dpi, " << screenHeight << " high";
    }
}

} // namespace
