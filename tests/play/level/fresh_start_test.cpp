/*
 * Breaks off a run, a level or a load at an awkward moment and checks that whatever comes next
 * starts clean. The run tests go through the real screens, with StartRun and LeaveRun around the
 * disturbance, while the skin tests call the director and wait for its tasks. Where two changes
 * overlap, the second is started a few frames after the first, and the lead is varied to hit
 * different stages of the loading. The failure tests swap an asset reference in the settings and
 * put the intact one back.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/display.h"
#include "engine/ui/ui.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/player/player_animation_manager.h"
#include "game/gui/run/game_screen.h"
#include "play/level/level_fixture.h"

#include <utility>

using namespace Engine;
using namespace Gameplay;

namespace {

/// However a run ends, the next level and the next run owe it nothing.
class FreshStartTest : public Testing::LevelTest {
protected:
    // The tap waits for Ready because the menu can be up while a level is still being set up.
    // LeaveRun ends in the same state, so the two can follow each other directly.
    void StartRun() { Play("wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener wait:GameScreen"); }
    void LeaveRun() { Play("key:Escape wait:MainMenuScreen state:Ready"); }

    /// The first three skins each have a theme of their own.
    static Settings::PlayerCharacterSettingsID Skin(int index) {
        return Quenwick::Settings::SettingsManager::GeneralSettings()->CharacterSkins.at(index).CharacterID;
    }
};

TEST_F(FreshStartTest, NeitherBoostNorSteeringNorComboCarriesOver) {
    StartRun();
    // This is a reference and not a copy, so the check in the second run reads the live value.
    DynamicStepValue& combo = Game().Service<EnemyDirector>()->RoadCombo();
    // The key stays down until the menu is back, so the run is left in the middle of steering.
    Input::Inject(KeyEvent{Key::D, true});
    Play("seconds:0.3");
    m_Player->BoostSpeed().Increment();
    // A step as large as the upper limit fills the combo whatever it held before.
    combo.Increment(combo.MinMax.y);
    Play("seconds:0.3");
    LeaveRun();
    Input::Inject(KeyEvent{Key::D, false});

    StartRun();
    Play("seconds:0.5");
    EXPECT_EQ(m_Player->BoostSpeed().Value(), 0);
    EXPECT_EQ(m_Player->GetPosition().x, 0);
    EXPECT_EQ(combo.DeltaValue(), 0);
}

TEST_F(FreshStartTest, AComboFilledInTheBonusStageLastsUntilTheNextRunStarts) {
    Build("");
    StartRun();
    DynamicStepValue& combo = Game().Service<EnemyDirector>()->RoadCombo();
    const auto title = Game().TopScreen().As<Orvalis::Game::Gui::GameScreen>()->ComboTitle();
    // The title counts as visible while the smallest y of its rectangle is less than the display
    // height, so a hidden title lies wholly beyond that edge.
    const auto isOnScreen = [&] { return Ui::ScreenRect(*title).Min().y < static_cast<float>(Display::Height()); };
    const auto flames = m_Player->GetTransform()->FindNearest("Flames").at(0)->GetComponent<ParticleSystem>();
    m_Player->SetPosition(kForward * m_Level->GetLevelDimensions().RoadLength());
    WaitFor(GameplayState::BonusStage);
    // The combo is filled only after the bonus stage has begun, so that it is not run down on the
    // road beforehand.
    combo.Increment(combo.MinMax.y);

    Play("wait:WinScreen");
    EXPECT_EQ(combo.DeltaValue(), 1) << "the kick reads it, and it stands still off the road";
    EXPECT_TRUE(isOnScreen());
    EXPECT_TRUE(flames->IsAlive());

    Play("back:menu");
    StartRun();
    Play("seconds:0.5");
    EXPECT_EQ(combo.DeltaValue(), 0);
    EXPECT_FALSE(isOnScreen());
    EXPECT_FALSE(flames->IsAlive());
}

TEST_F(FreshStartTest, ADeathPutsOutTheFlamesOfACombo) {
    StartRun();
    DynamicStepValue& combo = Game().Service<EnemyDirector>()->RoadCombo();
    const auto flames = m_Player->GetTransform()->FindNearest("Flames").at(0)->GetComponent<ParticleSystem>();
    combo.Increment(combo.MinMax.y);
    // Without flames that really burn here, finding them out after the death would prove nothing.
    ASSERT_TRUE(flames->IsAlive());
    m_Player->Kill();
    Play("seconds:2");
    EXPECT_FALSE(flames->IsAlive());
}

TEST_F(FreshStartTest, EnemiesTakenOutOfTheThickOfARunStandQuietlyInTheNext) {
    BuildStock();
    StartRun();
    // Six enemies stand on alternating sides at distances from 6 to 11, so they are in different
    // states when the run is left.
    for (int i = 0; i < 6; ++i)
        PlaceEnemy(i, i % 2 == 0 ? 0.8f : -0.8f, 6.0f + static_cast<float>(i));
    WaitFor(m_Generator->Enemies().front(), EnemyState::Chasing);
    PlaceEnemy(6, 3, 10)->Throw({0, 0, 30}, {});
    // The flight time of 20 is far longer than the 0.3 seconds that follow, so the ragdoll is
    // still loose when the run ends.
    PlaceEnemy(7, -3, 10)->KickFly(m_Player->GetPosition(), 12, 20, 0.5f, {});
    Play("seconds:0.3");

    // The caches hand out their oldest instances first, so it takes a few levels to meet these again.
    LeaveRun();
    for (int level = 0; level < 4; ++level) {
        Play("seconds:1.5");
        for (const Ref<EnemyController>& enemy : m_Generator->Enemies()) {
            ASSERT_EQ(enemy->State(), EnemyState::Idle);
            ASSERT_EQ(enemy->GetPosition().y, 0);
            // State and position alone could look right while the body lies elsewhere, so the
            // ragdoll root is checked too. It has to be within 0.4 of a point 0.7 above the feet.
            ASSERT_LT(glm::distance(enemy->RagdollRoot()->Position(), enemy->GetPosition() + kUp * 0.7f), 0.4f);
        }
        Await(m_Director->SetupLevel());
    }
}

TEST_F(FreshStartTest, NoPressStartsARunWhileADialogOpens) {
    Play("tap:m_SkinSelection");
    // Ten clicks, two frames apart, cover twenty frames of the dialog's opening.
    for (int i = 0; i < 10; ++i) {
        Input::InjectClick(Display::Size() * Vector2(0.5f, 0.65f));
        Game().Step(2);
    }
    EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Ready);
}

TEST_F(FreshStartTest, AFinalEnemyCaughtTurningToDanceFacesTheNextPlayer) {
    const auto dancer = m_Generator->FinalGuy();
    dancer->Dance();
    // Two frames are enough to begin the turn but not to finish it.
    Game().Step(2);
    Await(m_Director->SetupLevel());
    Play("seconds:0.3");
    // The check of the direction means something only if the new level uses the very same instance
    // again.
    ASSERT_EQ(m_Generator->FinalGuy(), dancer);
    EXPECT_NEAR(dancer->RagdollRoot()->Forward().z, -1, 0.2);
}

TEST_F(FreshStartTest, ADeathInTheFrameOfAnEscapeOffersNothingToContinue) {
    StartRun();
    Screens().Close(Orvalis::Game::Gui::GameScreen::ID);
    // No step is made between closing the screen and the death, so both fall into one frame.
    m_Player->Kill();
    Play("seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");
    EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Ready);
}

TEST_F(FreshStartTest, OverlappingSkinChangesLeaveOneLevelInTheLastTheme) {
    // The lead is the number of frames the first change gets before the second one starts, from
    // none to four.
    for (int lead = 0; lead < 5; ++lead) {
        SCOPED_TRACE(lead);
        Await(m_Director->SetPlayerCharacter(Skin(0)));
        const Task<> first = m_Director->SetPlayerCharacter(Skin(1));
        Game().Step(lead);
        Await(m_Director->SetPlayerCharacter(Skin(2)));
        // The overtaken change must also finish, and Await would pass on an exception from it.
        Await(first);

        EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Ready);
        EXPECT_EQ(m_Director->ThemeSettingsID(), Skin(2).GetSettings()->CharacterThemeID);
        EXPECT_EQ(m_Generator->FinalGuy()->EnemyID(), m_Director->ThemeSettingsID().GetSettings()->FinalGuyID);
        // The final enemy is not in the list of enemies, hence the one extra. A higher count would
        // mean that parts of a second level were left behind.
        EXPECT_EQ(Scenes::FindComponents<EnemyController>().size(), m_Generator->Enemies().size() + 1);
    }
}

TEST_F(FreshStartTest, ASkinOfTheThemeThatIsBeingBuiltBuildsNothingMore) {
    const auto ninja = Skin(2);
    const auto robot = Skin(5);
    // The test relies on both skins having one theme, so that only the first change calls for a
    // new level.
    ASSERT_EQ(ninja.GetSettings()->CharacterThemeID, robot.GetSettings()->CharacterThemeID);
    int builds = 0;
    // The delegate has a name because Remove needs the same one again. It refers to a local
    // counter, so it must be gone before the test returns.
    const Delegate<GameplayState> count = [&](GameplayState state) { builds += state == GameplayState::LevelSetup; };
    m_Director->OnGameplayStateChanged.Add(count);
    for (int lead = 0; lead < 5; ++lead) {
        SCOPED_TRACE(lead);
        Await(m_Director->SetPlayerCharacter(Skin(0)));
        // Going back to the first skin builds a level of its own, which must not be counted.
        builds = 0;
        const Task<> first = m_Director->SetPlayerCharacter(ninja);
        Game().Step(lead);
        Await(m_Director->SetPlayerCharacter(robot));
        Await(first);
        Play("seconds:0.2");

        EXPECT_EQ(builds, 1);
        EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Ready);
        EXPECT_EQ(m_Player->CharacterSettings(), robot.GetSettings());
    }
    m_Director->OnGameplayStateChanged.Remove(count);
}

TEST_F(FreshStartTest, ASkinThatArrivesDuringARunChangesTheThemeAfterIt) {
    StartRun();
    // The change finishes during the run without disturbing it, and the theme follows only when
    // the run is left.
    Await(m_Director->SetPlayerCharacter(Skin(1)));
    EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Running);
    LeaveRun();
    EXPECT_EQ(m_Director->ThemeSettingsID(), Skin(1).GetSettings()->CharacterThemeID);
}

TEST_F(FreshStartTest, AThemeThatFailedToLoadIsTriedAgain) {
    auto& road = Skin(1).GetSettings()->CharacterThemeID.GetSettings()->MainRoadGeneratorPrefab;
    const auto intact = std::exchange(road, Utils::AssetReferenceAuto("Templates/Missing"));
    EXPECT_ANY_THROW(Await(m_Director->SetPlayerCharacter(Skin(1))));
    Game().TakeErrors();
    // A failed load must leave no handle behind, so that the next attempt loads afresh.
    EXPECT_FALSE(road.Handle());

    road = intact;
    Await(m_Director->SetPlayerCharacter(Skin(1)));
    EXPECT_EQ(m_Director->GetGameplayState(), GameplayState::Ready);
}

TEST_F(FreshStartTest, AModelWithoutItsComponentIsLetGoAndThePlayerKeepsTheOldOne) {
    auto& model = Skin(1).GetSettings()->AnimationManagerPrefab;
    // This asset does load but has no PlayerAnimationManager, so the failure comes after loading
    // and the handle has to be released again.
    const auto intact = std::exchange(model, Utils::AssetReferenceAuto("Templates/Effects/Dust"));
    const auto current = m_Player->GetComponentInChildren<PlayerAnimationManager>();
    EXPECT_ANY_THROW(Await(m_Player->SetCharacter(Skin(1))));
    Game().TakeErrors();
    EXPECT_FALSE(model.Handle());
    EXPECT_TRUE(current);
    model = intact;
}

} // namespace
