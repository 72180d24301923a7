/*
 * Tries traps on small built levels, checking whom they kill, throw, boost or spare, and then
 * follows the final kick. A test builds a level, starts the game and puts objects and enemies
 * where they are needed, often in mid-run. It then waits for a state and compares the characters.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/core/time.h"
#include "game/gameplay/cameras/camera_manager.h"
#include "play/level/level_fixture.h"

#include <vector>

using namespace Engine;
using namespace Gameplay;

namespace {

class TrapTest : public Testing::LevelTest {
protected:
    // The goal is fixed at the call: from z = 12, a distance of 5 returns on the first frame
    // beyond 17.
    void RunPast(float distance) {
        const float goal = m_Player->GetPosition().z + distance;
        Game().RunUntil([&] { return m_Player->GetPosition().z > goal; }, "the run", 10);
    }
};

TEST_F(TrapTest, ATrapKillsThePlayerOnceALevelAndEveryChaser) {
    // The second round builds the level anew and expects the trap to kill the player again.
    for (int level = 0; level < 2; ++level) {
        BuildStock("Object-Roller--------A");
        PlaceObject(0, 8);
        m_Director->StartNewGame();
        WaitFor(GameplayState::Dead);

        // The player is revived by hand at the used trap. Still running after the chaser has died,
        // he shows that the trap spares him the second time but not the enemy.
        m_Player->SetState(PlayerState::Running);
        m_Director->SetGameState(GameplayState::Running);
        const auto chaser = PlaceEnemy(0, 0, -7);
        chaser->FallFromSlap();
        WaitFor(chaser, EnemyState::Dead);
        EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::Running);
    }
}

TEST_F(TrapTest, ABoosterHeedsOnlyThePlayer) {
    BuildStock("Object-Booster-------A");
    m_Director->StartNewGame();
    RunPast(10);
    PlaceObject(0, -7);
    PlaceEnemy(0, 0, -9)->FallFromSlap();
    RunPast(5);
    // Taken after the falling enemy has had its turn, as the speed that the player's own boost
    // must exceed.
    const float unboosted = m_Player->BoostSpeed().Value();
    EXPECT_EQ(m_Player->BoostSpeed().DeltaValue(), 0);

    PlaceObject(0, 1);
    RunPast(4);
    EXPECT_GT(m_Player->BoostSpeed().Value(), unboosted);
}

TEST_F(TrapTest, ABombShakesTheCameraKillsThePlayerInItsRingAndThrowsSomeEnemies) {
    BuildStock("Object-Bomb----------A");
    m_Director->StartNewGame();
    RunPast(10);
    PlaceObject(0, 1);
    std::vector<Ref<EnemyController>> victims;
    // Six enemies share one spot, so the different fates of the first and the last come from the
    // bomb's choice and not from distance. The bystander stands on the other side and must stay
    // idle.
    for (int i = 0; i < 6; ++i)
        victims.push_back(PlaceEnemy(i, 2.3f, 9));
    const auto bystander = PlaceEnemy(6, -2.7f, 9);

    WaitFor(GameplayState::Dead);
    const auto brain = Game().Service<CameraManager>()->CameraBrain();
    Game().Step(2);
    EXPECT_GT(brain->ActiveVirtualCamera()->GetComponent<CameraNoise>()->AmplitudeGain(), 0);
    EXPECT_EQ(victims.front()->State(), EnemyState::ThrowFly);
    EXPECT_EQ(victims.back()->State(), EnemyState::Dead);
    EXPECT_EQ(bystander->State(), EnemyState::Idle);

    WaitFor(victims.front(), EnemyState::Dead);
    // A thrown enemy comes down well ahead of and to the side of one that died without being
    // thrown.
    EXPECT_GT(victims.front()->GetPosition().z, victims.back()->GetPosition().z + 10);
    EXPECT_GT(victims.front()->GetPosition().x, victims.back()->GetPosition().x + 1);
}

TEST_F(TrapTest, ASpringSparesTheRunnerThrowsTheChaserAndWorksOnce) {
    BuildStock("Object-Spring--------A");
    const auto chaser = PlaceEnemy(0, 0.8f, 8);
    m_Director->StartNewGame();
    WaitFor(chaser, EnemyState::Chasing);
    RunPast(5);
    PlaceObject(0, 0);
    WaitFor(chaser, EnemyState::ThrowFly);

    // The spring has thrown its chaser by now, so set down again beside a new enemy it must do
    // nothing.
    PlaceObject(0, 0);
    const auto bystander = PlaceEnemy(1, 2, 2);
    Game().RunFor(1);
    EXPECT_EQ(bystander->State(), EnemyState::Idle);
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::Running);
}

TEST_F(TrapTest, TheFinalKickRunsInSlowMotionUnderItsOwnCameras) {
    Build("");
    const auto cameras = Game().Service<CameraManager>();
    m_Director->StartNewGame();
    // Fifteen units before the final enemy, the kick follows without the whole road being run.
    m_Player->SetPosition(m_Generator->FinalGuy()->GetPosition() - kForward * 15.0f);

    WaitFor(GameplayState::KickFlying);
    EXPECT_NEAR(Time::Scale(), 0.5, 0.02);
    Game().Step(2);
    EXPECT_EQ(cameras->CameraBrain()->ActiveVirtualCamera(), cameras->FlyguyFollowCamera());

    WaitFor(GameplayState::KickedGuyLanded);
    Game().Step(2);
    // The tolerance of 0.005 is tight enough to tell 0.99 from normal speed, which is 0.01 away.
    EXPECT_NEAR(Time::Scale(), 0.99, 0.005);
    EXPECT_EQ(cameras->CameraBrain()->ActiveVirtualCamera(), cameras->FinalCelebrationCamera());
}

} // namespace
