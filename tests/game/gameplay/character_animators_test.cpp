/*
 * Plays the shipped character templates through their animation managers and measures where the
 * joints end up after a given time. Place instantiates a template and remembers its Animator, and
 * Joint then reads from that figure. The time limits and distances therefore tie the clips, the
 * animator states and the managers' parameters together, so a change to any of them can break a
 * test here.
 */
#include "engine/animation/animator.h"
#include "engine/animation/joint_pose.h"
#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "game/game_types.h"
#include "game/gameplay/characters/anim_events_behaviour.h"
#include "game/gameplay/enemies/enemy_animation_manager.h"
#include "game/gameplay/player/player_animation_manager.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

using namespace Engine;
using namespace Gameplay;

namespace {

/// The shipped figures, clips and animators against what the game's code asks of them.
class CharacterAnimatorsTest : public Testing::EngineTest {
protected:
    CharacterAnimatorsTest() { Orvalis::Game::RegisterGameTypes(); }

    // Call this before Joint or any use of m_Animator; a second call redirects both to the new
    // figure.
    template <class Manager>
    Ref<Manager> Place(const std::string& model) {
        const auto manager = Instantiate(Assets::Load<Manager>("Templates/Characters/" + model));
        m_Animator = manager->template GetComponent<Animator>();
        return manager;
    }
    Vector3 Joint(const std::string& name) const { return FindJoint(*m_Animator->GetTransform(), name)->Position(); }

    Ref<Animator> m_Animator;
};

TEST_F(CharacterAnimatorsTest, EveryFallIsSoonDownInItsDirectionAndResetStandsItUp) {
    const auto enemy = Place<EnemyAnimationManager>("Enemies/Punk");
    for (const Vector3& direction : {kRight, -kRight, kForward, -kForward}) {
        for (const int variant : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("x {} z {} variant {}", direction.x, direction.z, variant));
            enemy->Fall(direction);
            // Fall draws its variant at random, so the size is overwritten to cover all three
            // while copysign keeps the side it chose: -1 with variant 3 becomes -3. This has to
            // happen before time runs.
            m_Animator->SetFloat("FallType", std::copysign(variant, m_Animator->GetFloat("FallType")));
            RunFor(0.7);
            EXPECT_LT(Joint("Hips").y, 0.45f);
            // The directions have length 1, so the dot product is the distance the hips have
            // travelled that way from the origin.
            EXPECT_GT(glm::dot(Joint("Hips"), direction), 0.5f);

            enemy->Reset();
            RunFor(0.5);
            EXPECT_LT(glm::distance(Joint("Head"), {0, 1.2f, 0}), 0.25f);
        }
    }
}

TEST_F(CharacterAnimatorsTest, OnlyTheLeapReportsItsEnd) {
    const auto enemy = Place<EnemyAnimationManager>("Enemies/Suit");
    int ends = 0;
    // Listening starts before the run, so leaving the run for the attack would be counted too if
    // it reported an end.
    m_Animator->GetBehaviour<AnimEventsBehaviour>()->OnStateExitAction.Add([&] { ++ends; });
    enemy->SetRunning(true);
    RunFor(0.5);
    enemy->Attack();
    RunFor(1);
    EXPECT_EQ(ends, 0);
    RunFor(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(CharacterAnimatorsTest, AThrownFigureLandsWithItsFlightAndThenDances) {
    constexpr double kImpactTimeOffset = 0.35;
    const auto boss = Place<EnemyAnimationManager>("Bosses/Street");
    boss->FallFly();
    RunFor(2);
    boss->FallImpact();
    // Checks at 0.25 and 0.35 seconds after the impact pin the landing to the tenth of a second
    // before kImpactTimeOffset.
    RunFor(kImpactTimeOffset - 0.1);
    EXPECT_GT(Joint("Hips").y, 0.7f);
    RunFor(0.1);
    EXPECT_LT(Joint("Hips").y, 0.3f);

    boss->Dance();
    RunFor(10);
    EXPECT_EQ(m_Animator->CurrentState(), "Dance");
}

TEST_F(CharacterAnimatorsTest, BothSlapsAndTheKickReachTheirTargetsInTime) {
    const auto player = Place<PlayerAnimationManager>("Players/Kid");
    player->SlapLeft();
    RunFor(0.1);
    EXPECT_LT(Joint("HandL").x, -0.7f);
    // The right slap starts 0.1 seconds after the left one and must still arrive in time.
    player->SlapRight();
    RunFor(0.1);
    EXPECT_GT(Joint("HandR").x, 0.7f);

    RunFor(1);
    player->Kick();
    RunFor(0.25);
    EXPECT_GT(Joint("ShinR").z, 0.7f);
    RunFor(2);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
}

} // namespace
