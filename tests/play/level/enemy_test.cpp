/*
 * Puts single enemies or a crowd around the player in a live level and checks the states, speeds
 * and landings that follow. SetUp builds the stock level, so a test has enemies to move in with
 * PlaceEnemy before it starts a run or calls the enemy or the crowd director directly. Time passes
 * only through the waits and steps of the test, which makes the order of calls part of what is
 * checked.
 */
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "play/level/level_fixture.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace Gameplay;
using testing::ElementsAre;
using enum EnemyState;

namespace {

class EnemyTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        m_Crowd = Game().Service<EnemyDirector>();
        BuildStock();
    }

    void TuneCrowd(std::string_view json) { FieldList::Of(*m_Crowd).Read(Json::Parse(json), Assets::Context()); }

    int CountIn(EnemyState state) const {
        return static_cast<int>(
            std::ranges::count(m_Generator->Enemies(), state, [](const auto& enemy) { return enemy->State(); }));
    }

    Ref<EnemyDirector> m_Crowd;
};

TEST_F(EnemyTest, ASlappedEnemyGetsUpChasesAndKillsWithItsLeap) {
    const auto enemy = PlaceEnemy(0, -0.8f, 10);
    const auto states = std::make_shared<std::vector<EnemyState>>();
    // The listener shares ownership of the list, so the list stays valid for as long as the enemy
    // keeps the listener. ElementsAre below wants the whole sequence, so an extra or repeated
    // state fails too.
    enemy->OnEnemyStateChanged.Add([states](auto, EnemyState state) { states->push_back(state); });
    EXPECT_TRUE(enemy->IsLeftHandSlap());

    m_Director->StartNewGame();
    WaitFor(GameplayState::Dead);
    WaitFor(enemy, Idle);

    EXPECT_THAT(*states, ElementsAre(Provoking, Falling, Chasing, JumpWarmup, JumpAttack, Stopped, Idle));
    EXPECT_EQ(m_Level->CoinsCollected(), enemy->EnemyID().GetSettings()->CoinsForSlap);
    EXPECT_NEAR(enemy->GetPosition().y, 0, 0.02);
}

TEST_F(EnemyTest, ADeadPlayerSlapsNobodyUntilTheRunGoesOn) {
    Play("tap:m_StartGamePointerListener wait:GameScreen");
    m_Player->Kill();
    // The enemy is put within reach only after the death and must stay Idle for a second. The same
    // enemy then falls once the run is continued, which shows that the distance was not what
    // spared it.
    const auto enemy = PlaceEnemy(0, 0.5f, 1);
    Play("wait:DeathScreen seconds:1");
    EXPECT_EQ(enemy->State(), Idle);

    Play("tap:m_ContinueButton ad:watch");
    WaitFor(enemy, Falling);
}

TEST_F(EnemyTest, ALeapCanBeSidestepped) {
    const auto enemy = PlaceEnemy(0, 0.8f, 10);
    m_Director->StartNewGame();
    WaitFor(enemy, JumpWarmup);
    // The step aside comes during the warm-up, before the leap itself, so the enemy still goes
    // through its attack and ends Idle while the run goes on.
    m_Player->SetPosition(m_Player->GetPosition() - kRight * 3.0f);
    WaitFor(enemy, Idle);
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::Running);
}

TEST_F(EnemyTest, AnEnemyStoppedInItsWarmUpStillLeaps) {
    const auto enemy = PlaceEnemy(0, 0.8f, 10);
    m_Director->StartNewGame();
    WaitFor(enemy, JumpWarmup);
    // The stop takes effect at once, yet the leap already warming up is still carried out.
    enemy->StopChasing(false);
    EXPECT_EQ(enemy->State(), Stopped);
    WaitFor(enemy, JumpAttack);
}

TEST_F(EnemyTest, AnEnemyThrownInItsWarmUpComesDownAgain) {
    const auto enemy = PlaceEnemy(0, 0.8f, 10);
    m_Director->StartNewGame();
    WaitFor(enemy, JumpWarmup);
    // Kill is the landing callback, so reaching Dead also marks the end of the throw, and the
    // height can be compared with the ground exactly.
    enemy->Throw({0, 0, 30}, {enemy.Get(), &EnemyController::Kill});
    WaitFor(enemy, Dead);
    EXPECT_EQ(enemy->GetPosition().y, 0);
}

TEST_F(EnemyTest, TheFinalEnemyBurstsTheWallsInItsWayAndNoOthers) {
    const auto walls = Scenes::FindComponents<BreakableWallBuilder>();
    const auto finalGuy = m_Generator->FinalGuy();
    // Throw takes an offset and not a destination, hence the subtraction. The landing point is 3
    // beyond the second wall, so the flight crosses the first two walls and stops short of the
    // last.
    finalGuy->Throw(walls.at(1)->GetTransform()->Position() + kForward * 3.0f - finalGuy->GetPosition(), {});
    Game().RunFor(6);
    EXPECT_FALSE(walls[0]->GetComponentInChildren<Rigidbody>());
    EXPECT_FALSE(walls[1]->GetComponentInChildren<Rigidbody>());
    EXPECT_TRUE(walls.back()->GetComponentInChildren<Rigidbody>());
}

TEST_F(EnemyTest, AFullCrowdSwapsOrRefusesAndNobodyGetsUpInTheBonusStage) {
    constexpr int kFallen = 20;
    TuneCrowd(R"({"m_MaxActiveChasers": 5})");
    m_Director->StartNewGame();
    // All twenty fall before a single step is made and so compete for five places. The other
    // fifteen must be split between Stopped and Dead, with at least one in each.
    for (int i = 0; i < kFallen; ++i)
        PlaceEnemy(i, 0, -7)->FallFromSlap();
    Game().Step();
    EXPECT_EQ(CountIn(Chasing), 5);
    EXPECT_GT(CountIn(Stopped), 0);
    EXPECT_GT(CountIn(Dead), 0);
    EXPECT_EQ(CountIn(Stopped) + CountIn(Dead), kFallen - 5);

    // The end of the road is where the bonus stage begins. The chasers must give up there, and an
    // enemy slapped afterwards stays Falling instead of getting up.
    m_Player->SetPosition(kForward * m_Level->GetLevelDimensions().RoadLength());
    Game().Step();
    const auto late = PlaceEnemy(kFallen, 0, -7);
    late->FallFromSlap();
    Game().Step(5);
    EXPECT_EQ(CountIn(Chasing), 0);
    EXPECT_EQ(late->State(), Falling);
}

TEST_F(EnemyTest, TheFirstRankFollowsInLineAndTheSecondKeepsToTheLeft) {
    TuneCrowd(R"({"m_SideSpeedPower": [3, 1.5], "m_EnemyMinMaxSpeed": [7, 20]})");
    const auto second = PlaceEnemy(0, 0, -100);
    const auto first = PlaceEnemy(1, 1, 50);
    // The enemy behind is registered first, so the ranks cannot simply follow the order of
    // registration. The one 50 ahead gets the lower speed limit of 7, and the one 100 behind gets
    // the upper limit of 20.
    m_Crowd->RegisterEnemyChaser(second);
    m_Crowd->RegisterEnemyChaser(first);
    m_Crowd->SetEnemyMovement(*first);
    m_Crowd->SetEnemyMovement(*second);

    EXPECT_FLOAT_EQ(first->SideSpeed, -3);
    EXPECT_LT(second->SideSpeed, 0);
    EXPECT_EQ(first->ForwardSpeed, 7) << "a chaser never backs up";
    EXPECT_EQ(second->ForwardSpeed, 20);
}

TEST_F(EnemyTest, AThrowPeaksAtHalfTimeAndReportsOneLanding) {
    const auto enemy = PlaceEnemy(0, 3, 10);
    const Vector3 start = enemy->GetPosition();
    const auto landings = std::make_shared<int>(0);
    enemy->Throw({0, 0, 5}, [landings] { *landings += 100; });
    // The second throw replaces the first while it is in the air. Had the first callback run as
    // well, the count would be 101 and not 1.
    enemy->Throw({0, 0, 20}, [landings] { ++*landings; });

    Game().Step(60);
    EXPECT_NEAR(enemy->GetPosition().y, 4, 0.01);
    // The peak is at step 60, nothing has landed by step 118 and the landing is reported by step
    // 121, so the flight takes about 120 steps.
    Game().Step(58);
    EXPECT_EQ(*landings, 0);
    Game().Step(3);
    EXPECT_EQ(*landings, 1);
    EXPECT_NEAR(glm::distance(enemy->GetPosition(), start + kForward * 20.0f), 0, 0.02);
    EXPECT_EQ(enemy->State(), ThrowFly);

    enemy->ResetThrow();
    EXPECT_EQ(enemy->GetPosition(), start);
    enemy->Kill();
    enemy->Kill();
    EXPECT_EQ(m_Level->KilledEnemyCount(), 1);
}

TEST_F(EnemyTest, ARagdollFliesStraightLiesForItsTimeAndStandsAgainAfterAReset) {
    const auto enemy = PlaceEnemy(0, 2, 10);
    const Vector3 start = enemy->GetPosition();
    const auto landedAt = std::make_shared<double>(0);
    const double kickedAt = Time::UnscaledNow();
    // The kick comes from half a metre on the player's side, which sends the body forward. The 5
    // is the time in seconds after which the landing is due, measured here on the unscaled clock.
    enemy->KickFly(start - kForward * 0.5f, 12, 5, 0.5f, [landedAt] { *landedAt = Time::UnscaledNow(); });

    WaitFor(enemy, Stopped);
    // From some of the random idle poses it is still toppling when the shortest time is up.
    EXPECT_THAT(*landedAt - kickedAt, testing::AllOf(testing::Gt(4.9), testing::Lt(5.6)));
    EXPECT_GT(enemy->GetRagdollMaxZPosition(), start.z + 4);
    EXPECT_NEAR(enemy->RagdollRoot()->Position().x, start.x, 0.4);
    EXPECT_NEAR(enemy->RagdollRoot()->Position().y, 0.3, 0.25);

    enemy->Reset();
    Game().Step(2);
    EXPECT_NEAR(enemy->GetRagdollMaxZPosition(), start.z, 0.6);
}

} // namespace
