/*
 * Plays runs from the main menu to the win or death screen and checks what they pay, save and
 * show. Step strings handed to Play drive the game, and the tests reach into its services where a
 * script does not go, such as moving the player or setting an upgrade tier. Options such as the
 * seed or the frame rate are set before a launch, which WinAsNewPlayer brings about by quitting,
 * wiping the saved folder and starting over. Run statistics have to be read while the win or death
 * screen is up, because the way back to the menu clears them.
 */
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/file.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/ui.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/level/target_platform.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <tuple>

using namespace Engine;
using namespace Gameplay;
using testing::HasSubstr;

namespace {

constexpr std::string_view kStart = "wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener";
// Follows a step that leaves the run, and expects an ad to skip on the way to the menu.
constexpr std::string_view kBackToMenu = "seconds:1 ad:skip wait:MainMenuScreen state:Ready";

class RunTest : public Testing::PlayTest {
protected:
    Ref<GameplayDirector> Director() { return Game().Service<GameplayDirector>(); }
    Vector3 PlayerPosition() { return Game().Service<PlayerController>()->GetPosition(); }

    // One unit short of the road's end, so the player still runs into the bonus stage instead of
    // being put inside it.
    Vector3 JustBeforeTheBonusStage() {
        return kForward * (Game().Service<LevelDirector>()->GetLevelDimensions().RoadLength() - 1);
    }

    /// Plays the first level of a new game up to the win screen.
    RunStatistics WinAsNewPlayer(int kickTier = 0) {
        // The game has to be down before its save is deleted. The next Play launches a new one
        // with the values that m_Options holds by then.
        Quit();
        std::filesystem::remove_all(Folder() / "LocalStorage");
        Play("wait:MainMenuScreen");
        Common().KickForceTier()->DebugSetTier(kickTier);
        Play(kStart);
        Play("steer:well wait:WinScreen");
        return Director()->GetRunStatistics();
    }
};

TEST_F(RunTest, WinPaysTheCoinsTimesThePlatformAndSavesTheNextLevel) {
    const RunStatistics run = WinAsNewPlayer();
    // The product is formed before the integer division: with 10 enemies the bound is 30 / 4 = 7,
    // so at least 8 must be slapped.
    EXPECT_GT(run.SlappedEnemies, run.TotalEnemies * 3 / 4);
    EXPECT_GT(run.PlatformMultiplier, 2);
    Play("tap:m_CloseButton");
    Play(kBackToMenu);

    // The cast drops the fraction: 37 coins on a platform of 2.5 make 92.5 and pay 92. A new
    // player starts with no coins, so the saved total equals this pay.
    const int pay = static_cast<int>(static_cast<float>(run.CollectedCoins) * run.PlatformMultiplier);
    EXPECT_THAT(SaveFile(), HasSubstr(fmt::format(R"("m_Level":1,"m_Coins":{},)", pay)));
    EXPECT_EQ(Director()->GetRunStatistics().CollectedCoins, 0);
    // The platform of the last win is forgotten along with the statistics.
    EXPECT_FALSE(Game().Service<LevelDirector>()->WinPlatform());
}

TEST_F(RunTest, LossAddsNothing) {
    Play(kStart);
    // Some coins must have been collected before the player dies, or the saved zero below would
    // prove nothing.
    Game().RunUntil([&] { return Director()->GetRunStatistics().SlappedEnemies > 1; }, "two slaps");
    Play("steer:badly wait:DeathScreen");
    EXPECT_GT(Director()->GetRunStatistics().CollectedCoins, 0);

    Play("key:Escape");
    Play(kBackToMenu);
    EXPECT_THAT(SaveFile(), HasSubstr(R"("m_Level":0,"m_Coins":0,)"));
}

TEST_F(RunTest, SameSeedAndInputGiveTheSameRun) {
    // Each call starts as a new player, so nothing saved by one run can sway the next. The frame
    // counter is part of the result, which makes the timing count as well as the outcome.
    const auto trace = [&](std::uint64_t seed) {
        m_Options.Launch.Seed = seed;
        const RunStatistics run = WinAsNewPlayer();
        const Vector3 end = PlayerPosition();
        return std::tuple(run.TotalEnemies, run.CollectedCoins, run.PlatformMultiplier, end.x, end.z, Time::Frame());
    };
    const auto first = trace(5);
    EXPECT_EQ(trace(5), first);
    // One differing element is enough for this to pass.
    EXPECT_NE(trace(6), first);
}

TEST_F(RunTest, LevelCanBeWonAtAnyFrameRate) {
    for (const int rate : {15, 30, 120}) {
        m_Options.FramesPerSecond = rate;
        const RunStatistics run = WinAsNewPlayer();
        // A lower bar than the three quarters asked at the default rate: of 30 enemies, more than
        // 20 must be slapped.
        EXPECT_GT(run.SlappedEnemies, run.TotalEnemies * 2 / 3) << rate;
    }
}

TEST_F(RunTest, HigherKickTierLandsFarther) {
    // Kept in a variable because the second win wipes the first game and its statistics.
    const float weak = WinAsNewPlayer(0).PlatformMultiplier;
    EXPECT_GT(WinAsNewPlayer(12).PlatformMultiplier, weak + 0.5f);
}

// Wherever the kick lands, the camera shows the winner's label between the top of the win screen and its meter.
TEST_F(RunTest, TheWinLabelStandsClearOfTheWinScreenAtEveryLanding) {
    for (const int kickTier : {0, 6, 12, 24}) {
        WinAsNewPlayer(kickTier);
        Play("seconds:1");
        const Ref<TargetPlatform> platform = Game().Service<LevelDirector>()->WinPlatform();
        Ref<TextMesh> label;
        // Other texts may sit on the platform, so the label is picked by name. With no match the
        // reference stays empty, and the assertion below ends the test before it is used.
        for (const Ref<TextMesh>& text : platform->GetComponentsInChildren<TextMesh>())
            if (text->GetGameObject()->Name() == "WinLabel")
                label = text;
        ASSERT_TRUE(label && label->IsEnabled()) << kickTier;
        EXPECT_EQ(label->Text(), fmt::format("x{:.1f}", platform->Multiplier())) << kickTier;

        const Bounds bounds = label->WorldBounds();
        // The two extremes start out reversed, so the first corner replaces both.
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        // Each corner is projected by itself, since the camera's view decides which one ends up
        // lowest or highest on the screen.
        for (const float y : {bounds.Min().y, bounds.Max().y})
            for (const float x : {bounds.Min().x, bounds.Max().x}) {
                const float onScreen = Camera::Main()->WorldToScreenPoint({x, y, bounds.Center.z}).y;
                bottom = std::min(bottom, onScreen);
                top = std::max(top, onScreen);
            }
        // Screen y grows upwards: the label's lowest point must lie above the meter's upper edge,
        // and its highest point below the prize's lower edge.
        EXPECT_GT(bottom, Ui::ScreenRect(*Find<RectTransform>("Meter")).Max().y) << label->Text();
        EXPECT_LT(top, Ui::ScreenRect(*Find<RectTransform>("Prize")).Min().y) << label->Text();
    }
}

TEST_F(RunTest, BoughtMultiplierTierRenumbersTheRowForTheVeryNextRun) {
    Play("wait:MainMenuScreen state:Ready");
    // Set on the menu after the level is ready, so the platforms have to take the new numbers when
    // the run starts. Tier 3 makes the row go from 1.3 to 4.3.
    Common().MaxMultiplierTier()->DebugSetTier(3);
    Play(kStart);
    const auto platforms = Scenes::FindComponents<TargetPlatform>();
    EXPECT_FLOAT_EQ(platforms.front()->Multiplier(), 1.3f);
    EXPECT_EQ(platforms.back()->GetComponentInChildren<TextMesh>()->Text(), "x4.3");
}

TEST_F(RunTest, KeysSteerAndStayOnTheRoad) {
    Play(kStart);
    Input::Inject(KeyEvent{Key::A, true});
    Play("seconds:1");
    EXPECT_NEAR(PlayerPosition().x, -3.7f, 0.1f);
    // No release of A is injected, so the later key has to win over the one still held.
    Input::Inject(KeyEvent{Key::RightArrow, true});
    // This crossing goes from one edge to the other, 7.4 units from -3.7 to 3.7, and takes longer
    // than the first.
    Play("seconds:1.5");
    EXPECT_NEAR(PlayerPosition().x, 3.7f, 0.1f);
}

TEST_F(RunTest, ContinueInTheBonusStageLeadsOnToTheKick) {
    Play(kStart);
    Play("wait:GameScreen");
    Game().Service<PlayerController>()->SetPosition(JustBeforeTheBonusStage());
    Play("state:BonusStage");
    // Dying here rather than on the road shows that a continue returns to the bonus stage, from
    // where the kick can still be reached.
    Game().Service<PlayerController>()->Kill();
    Play("wait:DeathScreen tap:m_ContinueButton ad:watch state:BonusStage wait:GameScreen steer:well wait:WinScreen");
    EXPECT_EQ(Director()->GetRunStatistics().ReviveCount, 1);
}

TEST_F(RunTest, EscapeInEveryStateLeadsBackToAMenuFromWhichALevelCanBeWon) {
    using enum GameplayState;
    for (const GameplayState state :
         {Running, BonusStage, KickingAttraction, KickingAnimation, KickFlying, KickedGuyLanded, Dead}) {
        SCOPED_TRACE(EnumName(state));
        Play(kStart);
        Play("wait:GameScreen");
        // Death is forced and Running needs no help. The other five states come by themselves once
        // the player runs on from just before the bonus stage.
        if (state == Dead)
            Game().Service<PlayerController>()->Kill();
        else if (state != Running)
            Game().Service<PlayerController>()->SetPosition(JustBeforeTheBonusStage());
        // Reaching the state is not enough: Escape is sent only when input is free as well.
        Game().RunUntil([&] { return Director()->GetGameplayState() == state && Game().IsInputFree(); }, "the state");

        Play("key:Escape");
        Play(kBackToMenu);
        // Some of these states slow time down, and the two seconds give the scale time to come
        // back to 1.
        Play("seconds:2");
        EXPECT_NEAR(Time::Scale(), 1, 0.02f);
    }
    EXPECT_EQ(Common().Level(), 1); // only the landing had won

    // A last full win shows that the menu still works after seven abandoned runs on the same save.
    Play(kStart);
    Play("steer:well wait:WinScreen");
}

} // namespace
