/*
 * Plays runs to their death or win and checks the screens that follow, above all what a rewarded
 * video may and may not give. The fixture starts a run and collects the statistics that LEVEL_END
 * publishes. Die and Win lead to the two end screens, and the local ad network is stalled, failed
 * or emptied to place its answer at an awkward moment. Several tests then go on to the menu or the
 * next run, and compare the balance, revives and multiplier with what the player was really owed.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/channel_id.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/run/game_screen.h"
#include "game/gui/run/reward_meter_widget.h"
#include "game/gui/run/win_screen.h"
#include "outside/ads/local_ad_mediation.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace Gameplay;
using namespace Orvalis::Game::Gui;
using ::Gui::Widgets::RewardMeterWidget;
using testing::ElementsAre;

namespace {

class RunScreensTest : public Testing::PlayTest {
protected:
    RunScreensTest() {
        StartRun();
        // A death that is continued adds no entry: two deaths with one continue between them leave
        // a single entry, with a ReviveCount of 1.
        Framework::Core::Messages::Subscribe(ChannelId::Gameplay::LEVEL_END,
                                             [this](const RunStatistics& run) { m_Runs.push_back(run); });
    }

    // Begins at the main menu, so a test has to have left the end screen of the last run, or be on
    // its way out.
    void StartRun() { Play("wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener wait:GameScreen"); }

    void Die() {
        // After a continue the player is invincible for a while.
        const auto player = Game().Service<PlayerController>();
        Game().RunUntil(
            [&] {
                // Tried again at each check, because a kill during the invincible time has no
                // effect. The state tells when one has worked.
                player->Kill();
                return player->GetPlayerState() == PlayerState::Dead;
            },
            "the player's death");
        Play("wait:DeathScreen");
    }

    /// Returns the coins that the win screen starts from.
    int Win() {
        Play("steer:well wait:WinScreen");
        return Game().TopScreen().As<WinScreen>()->FinalCoins();
    }

    /// Whether a sound of the jingle is playing.
    static bool IsPlaying(std::string_view jingle) {
        const auto clip = Engine::Assets::Load<AudioClip>(fmt::format("Sounds/Jingles/{}", jingle));
        // Compares clips by identity, which relies on Load giving the same clip that the source
        // holds.
        return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->Clip() == clip && source->IsPlaying();
        });
    }
    // Takes the parents into account: an element that is active itself but sits in a hidden panel
    // does not count as shown.
    bool IsShown(std::string_view name) { return Find<Transform>(name)->GetGameObject()->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view name) { return Find<Text>(name)->GetText(); }
    float Multiplier() { return Find<RewardMeterWidget>("Meter")->Multiplicator(); }
    std::int64_t Coins() { return Common().Coins(); }
    // The cast to a reference throws if another ad network is installed, so a test cannot go on
    // with the wrong one.
    static auto& Network() { return dynamic_cast<Outside::LocalAdMediation&>(Installed<Outside::IAdMediation>()); }

    std::vector<RunStatistics> m_Runs;
};

TEST_F(RunScreensTest, TheComboTitleIsOnScreenWhileAFullMeterRunsDown) {
    const auto title = Game().TopScreen().As<GameScreen>()->ComboTitle();
    // The title is judged by its place and not by its active flag: it is on screen as soon as its
    // lower edge is below the top of the display.
    const auto isOnScreen = [&] { return Ui::ScreenRect(*title).Min().y < static_cast<float>(Display::Height()); };
    EXPECT_FALSE(isOnScreen());
    EXPECT_EQ(Find<Image>("Fill")->FillAmount(), 0);

    DynamicStepValue& combo = Game().Service<EnemyDirector>()->RoadCombo();
    // One step as large as the meter's maximum fills it from empty.
    combo.Increment(combo.MinMax.y);
    Play("seconds:0.6");
    EXPECT_TRUE(isOnScreen());
    // The meter is already running down, so the check asks for more than half and not for a full
    // one.
    EXPECT_GT(Find<Image>("Fill")->FillAmount(), 0.5f);

    combo.Reset();
    Play("seconds:0.3");
    EXPECT_FALSE(isOnScreen());
}

TEST_F(RunScreensTest, AVideoContinuesARunOnceAndOnlyOnce) {
    Die();
    // Four of the countdown's five seconds pass first, and the offer must still be good.
    Play("seconds:4 tap:m_ContinueButton ad:watch wait:GameScreen state:Running");

    Die();
    EXPECT_FALSE(IsShown("Continue"));
    Play("tap:m_RetryButton ad:skip");
    // The statistics are read after the next run has begun, when the end of the last one has been
    // reported.
    StartRun();
    ASSERT_EQ(m_Runs.size(), 1u);
    EXPECT_FALSE(m_Runs[0].IsWin);
    EXPECT_EQ(m_Runs[0].ReviveCount, 1);

    Die();
    EXPECT_TRUE(IsShown("Continue")) << "the next run has its own continue";
    // A fresh countdown starts at five, whatever was left of the one in the run before.
    EXPECT_EQ(TextOf("Number"), "5");
}

TEST_F(RunScreensTest, ASkippedVideoLeavesTheCountdownToRunOut) {
    Die();
    // The countdown starts at 5 and has 3.5 seconds left at the tap, which shows as 4. If the two
    // seconds of video counted as well, 1.5 would be left and the number would be 2.
    Play("seconds:1.5 tap:m_ContinueButton seconds:2 ad:skip");
    EXPECT_EQ(TextOf("Number"), "4") << "the countdown stands still during the video";
    // With these three seconds, 4.5 of the 5 are used up: the offer stands, and the retry button
    // stays hidden as long as it does.
    Play("seconds:3");
    EXPECT_TRUE(IsShown("Continue"));
    EXPECT_FALSE(IsShown("Retry"));

    // Now 5.5 seconds have counted and the offer is gone.
    Play("seconds:1");
    EXPECT_FALSE(IsShown("Continue"));
    Play("tap:m_RetryButton ad:skip");

    StartRun();
    Die();
    Play("seconds:1");
    EXPECT_TRUE(IsShown("Continue")) << "the next offer has its own countdown";
}

TEST_F(RunScreensTest, AVideoThatFailsStillContinuesTheRun) {
    Die();
    // A failure is treated unlike a skip: the player did their part, so the run goes on as if the
    // video had been watched.
    Network().SetFailing(true);
    Play("tap:m_ContinueButton wait:GameScreen state:Running");
}

TEST_F(RunScreensTest, AVideoPaysWhatTheButtonShowedAndOnlyOnce) {
    const int coins = Win();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(TextOf("Coins"), std::to_string(coins));

    // A skipped video must leave the meter moving and the button usable, since the rest of the
    // test needs both.
    Play("tap:m_RewardedButton ad:skip");
    std::vector<float> steps;
    // Waits for the value to change, so a field counts once however many frames the pointer stays
    // on it.
    const auto awaitStep = [&] {
        const float before = Multiplier();
        Game().RunUntil([&] { return Multiplier() != before; }, "the meter's next step");
    };
    Game().RunUntil([&] { return Multiplier() == 5; }, "the middle of the meter");
    for (int i = 0; i < 8; ++i) {
        awaitStep();
        steps.push_back(Multiplier());
    }
    // The fields lie as 2 3 5 3 2 and the pointer swings between the ends. From the middle it
    // passes 3, reaches 2, returns over 3 to 5 and does the same on the other side.
    EXPECT_THAT(steps, ElementsAre(3, 2, 3, 5, 3, 2, 3, 5));

    // With the network stalled the press is taken but no video comes. The meter has to stand still
    // at 5 for that half second, or the button would promise something else than it pays.
    Network().SetStalled(true);
    Play("tap:m_RewardedButton seconds:0.5");
    EXPECT_EQ(TextOf("Multiply"), "CLAIM 5x");
    EXPECT_EQ(TextOf("Reward"), fmt::format("+ {}", 5 * coins));
    Network().SetStalled(false);
    Play("ad:watch");
    // An error that arrives after the reward must not pay again or hold up the way to the menu.
    Network().OnVideoShowFailed.Raise("id", "a late error");
    Play("wait:MainMenuScreen");

    // The balance started at zero, so this is the whole payment: a win of 30 coins gives 150,
    // without the plain 30 on top.
    EXPECT_EQ(Coins(), 5 * coins);
    ASSERT_EQ(m_Runs.size(), 1u);
    EXPECT_EQ(m_Runs[0].RewardVideoMultiplier, 5);
}

// The network may take longer than a frame to answer.
TEST_F(RunScreensTest, APressWhileTheVideoIsOnItsWayPaysNothing) {
    Network().SetStalled(true);
    Die();
    // The second tap comes while the first request is still open and must not pass for a watched
    // video.
    Play("tap:m_ContinueButton tap:m_ContinueButton seconds:0.5");
    EXPECT_EQ(Game().TopScreenName(), "DeathScreen") << "a continue without a video";
    Network().SetStalled(false);
    Play("ad:skip");
    EXPECT_EQ(Game().TopScreenName(), "DeathScreen");
    Play("tap:m_ContinueButton ad:watch wait:GameScreen state:Running");

    Network().SetStalled(true);
    const int coins = Win();
    Play("tap:m_RewardedButton");
    // Read after the first tap, which fixes the value. The second tap must not choose another one.
    const float multiplier = Multiplier();
    Play("tap:m_RewardedButton seconds:0.5");
    EXPECT_EQ(Game().TopScreenName(), "WinScreen") << "a multiplier without a video";
    Network().SetStalled(false);
    Play("ad:watch wait:MainMenuScreen");
    // The death earlier in this test was continued, so it belongs to the same run as the win.
    ASSERT_EQ(m_Runs.size(), 1u);
    EXPECT_EQ(m_Runs[0].RewardVideoMultiplier, multiplier);
    EXPECT_EQ(Coins(), static_cast<int>(multiplier * static_cast<float>(coins)));
}

// The player may give up, or let the countdown run out, while the network is still looking for a video, which then
// comes over the menu or over the next death.
TEST_F(RunScreensTest, AVideoThatArrivesAfterThePlayerGaveUpPaysNothing) {
    struct Case {
        std::string_view GiveUp;
        bool ArrivesAtTheNextDeath;
    };
    // In the second case six seconds outlast the countdown of five, which goes on while the
    // network is still looking, and the retry button appears.
    for (const auto& [giveUp, arrivesAtTheNextDeath] :
         {Case{"tap:CloseButtonWidget.m_Button", false}, Case{"seconds:6 tap:m_RetryButton", true}}) {
        SCOPED_TRACE(giveUp);
        // Emptied for each case, so that the entry checked at the end belongs to this round.
        m_Runs.clear();
        Network().SetStalled(true);
        Die();
        Play("tap:m_ContinueButton");
        Play(giveUp);
        Play("seconds:0.5 ad:skip wait:MainMenuScreen");
        if (arrivesAtTheNextDeath) {
            StartRun();
            Die();
        }
        // Now the video that was asked for before giving up arrives, over the menu or over the
        // next death, and is watched to its end.
        Network().SetStalled(false);
        Play("ad:watch seconds:0.2");
        EXPECT_FALSE(IsPlaying("Revive"));
        if (arrivesAtTheNextDeath) {
            EXPECT_EQ(Game().TopScreenName(), "DeathScreen") << "a continue that the player did not ask for";
            Play("tap:m_RetryButton ad:skip wait:MainMenuScreen");
        }
        // Starting another run works just from the menu, and leaves the next round with a run that
        // can end in a death.
        StartRun();
        ASSERT_FALSE(m_Runs.empty());
        EXPECT_FALSE(m_Runs.back().IsWin);
        EXPECT_EQ(m_Runs.back().ReviveCount, 0);
    }
}

TEST_F(RunScreensTest, AVideoThatArrivesAfterThePlayerCollectedPaysNothing) {
    for (const bool arrivesAtTheNextWin : {false, true}) {
        SCOPED_TRACE(arrivesAtTheNextWin);
        m_Runs.clear();
        Network().SetStalled(true);
        // Keeps the balance to expect: what was there before, plus the plain coins of each win. In
        // the second round two wins are added, neither of them multiplied.
        std::int64_t coins = Coins();
        coins += Win();
        Play("tap:m_RewardedButton tap:m_CloseButton seconds:0.5 ad:skip wait:MainMenuScreen");
        if (arrivesAtTheNextWin) {
            StartRun();
            coins += Win();
        }
        Network().SetStalled(false);
        Play("ad:watch seconds:0.2");
        EXPECT_FALSE(IsPlaying("ClaimBig"));
        if (arrivesAtTheNextWin) {
            EXPECT_EQ(Game().TopScreenName(), "WinScreen") << "a multiplier that the player did not ask for";
            Play("tap:m_CloseButtonOffline ad:skip wait:MainMenuScreen");
        }
        EXPECT_EQ(Coins(), coins);
        for (const RunStatistics& run : m_Runs)
            EXPECT_EQ(run.RewardVideoMultiplier, 1);
        // Win needs a run in progress, which the fixture provides for the first round and this
        // line for the next.
        StartRun();
    }
}

TEST_F(RunScreensTest, TheDeathScreenOffersItsChoiceFromTheStart) {
    Die();
    // Checked almost at once: panels that grow into place would still be below full scale here,
    // and the button might not be reachable yet.
    Play("seconds:0.05");
    EXPECT_TRUE(Game().CanReach(*Find<Button>("Continue")));
    for (const char* name : {"ContinuePanel", "TopShade", "BottomShade", "Ribbon"})
        EXPECT_EQ(Find<Transform>(name)->LocalScale(), Vector3(1)) << name;
}

TEST_F(RunScreensTest, WithoutVideosThereIsNothingToMultiplyOrContinue) {
    // Set before the win, so that the screen already knows it when it opens.
    Network().SetHasVideos(false);
    Win();
    EXPECT_FALSE(IsShown("Meter") || IsShown("Claim") || IsShown("Decline"));
    Play("tap:m_CloseButtonOffline seconds:0.2 ad:skip");
    StartRun();
    const RunStatistics& run = m_Runs.at(0);
    // The platform multiplier is the one factor left, and the product loses its fraction: 2.5 × 41
    // = 102.5 would pay 102.
    EXPECT_EQ(Coins(), static_cast<int>(run.PlatformMultiplier * static_cast<float>(run.CollectedCoins)));
    EXPECT_EQ(run.RewardVideoMultiplier, 1);

    Die();
    EXPECT_FALSE(IsShown("Continue"));
    EXPECT_TRUE(IsShown("Retry"));
}

// A screen is enabled once at its load and again at its first show.
TEST_F(RunScreensTest, AScreenThatIsShownForTheFirstTimePlaysItsJingleOnce) {
    Die();
    Play("seconds:0.2");
    const auto jingle = Engine::Assets::Load<AudioClip>("Sounds/Jingles/Lose");
    // Counts the sources that hold the clip, whether or not they still play. A jingle started at
    // the load as well would show up as a second source.
    EXPECT_EQ(std::ranges::count(Scenes::FindComponents<AudioSource>(), jingle, &AudioSource::Clip), 1);
}

TEST_F(RunScreensTest, TheCloseButtonIsNeitherShownNorClosesTheScreen) {
    const Ref<Button> close = Game().TopScreen().As<GameScreen>()->CloseButton();
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->GetGameObject()->IsActiveInHierarchy());

    // The button is made visible by force, because a tap on a hidden one would prove nothing about
    // its action.
    close->GetGameObject()->SetActive(true);
    Play("seconds:0.1");
    Game().Tap(close);
    Play("seconds:0.5");
    EXPECT_TRUE(Game().TopScreen().As<GameScreen>());
    EXPECT_EQ(Game().Service<GameplayDirector>()->GetGameplayState(), GameplayState::Running);
}

} // namespace
