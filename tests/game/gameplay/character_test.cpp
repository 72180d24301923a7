/*
 * Drives a walking character over a flat floor and checks its movement, its pushing of bodies, its
 * falls and its random outfits. The fixture builds the walker with a real enemy model as a child,
 * so the controller, the animation manager and the Animator work on each other as they would in
 * play. Walk advances the engine and then updates the walker by hand, once per frame. Tests of
 * random choices repeat the draw many times and compare the set of results, since a single draw
 * proves nothing.
 */
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "game/game_types.h"
#include "game/gameplay/characters/base_animation_manager.h"
#include "game/gameplay/characters/base_character_controller.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <set>
#include <string>

using namespace Engine;
using namespace Gameplay;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace {

// A concrete type is needed so that the controller template can be registered and named as a
// component in the scene text.
struct Walker final : BaseCharacterControllerOf<BaseAnimationManager> {};

class CharacterTest : public Testing::EngineTest {
protected:
    CharacterTest() {
        Orvalis::Game::RegisterGameTypes();
        RegisterTypes<Walker>();
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the
        // walker must settle at.
        Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [100, 1, 100]}}})");
        m_Walker = Spawn(R"({"components": {
            "CharacterController": {"center": [0, 1, 0]}, "CharacterCollision": {"m_Force": 2},
            "Walker": {"m_Controller": ".", "m_CharacterCollision": ".", "m_RotationTransform": "Model",
                       "m_AnimationManager": "Model"}},
            "children": {"Model": {"include": "Templates/Characters/Enemies/Punk"}}})")
                       ->GetComponent<Walker>();
        m_Animator = m_Walker->GetComponentInChildren<Animator>();
        m_Model = m_Walker->GetComponentInChildren<BaseAnimationManager>();
    }

    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            m_Walker->OnUpdate();
        }
    }

    Ref<Walker> m_Walker;
    Ref<Animator> m_Animator;
    Ref<BaseAnimationManager> m_Model;
};

TEST_F(CharacterTest, GathersSpeedFacesItsWayAndKeepsToTheGround) {
    m_Walker->SetPosition({0, 2, 0});
    m_Walker->UseNormalizedDirection = false;
    m_Walker->ForwardSpeed = m_Walker->SideSpeed = 6;
    Walk(1);
    // Speed builds up gradually: the first frame gives 6 * 5 / 60 = 0.5 of the wanted 6.
    EXPECT_NEAR(m_Walker->MoveVector.z, 6 * 5 * kFrameTime, 1e-4);
    Walk(120);
    EXPECT_NEAR(m_Walker->GetPosition().y, 0, 0.005);
    // On the ground the fall speed stays at one frame of gravity, about -0.167, instead of growing
    // over the 120 frames.
    EXPECT_NEAR(m_Walker->UpSpeed, -10 * kFrameTime, 1e-4);
    EXPECT_NEAR(m_Model->GetTransform()->EulerAngles().y, 45, 0.1);
    EXPECT_EQ(m_Animator->GetFloat("Run"), 1);

    m_Walker->UseNormalizedDirection = true;
    // With a normalized direction the length of 30 has no effect, and the walker settles at a
    // speed of 5.
    m_Walker->MoveIntention = {-30, 0, 0};
    Walk(120);
    EXPECT_NEAR(glm::distance(m_Walker->MoveVector, Vector3(-5, 0, 0)), 0, 0.01);

    const Vector3 stoppedAt = m_Walker->GetPosition();
    m_Walker->StopMoving();
    // A speed without a new intention must not move the figure; the position is compared exactly,
    // so even a slight drift fails.
    m_Walker->MoveIntentionSpeed = 5;
    m_Walker->SetPosition(stoppedAt, -kForward);
    Walk(10);
    EXPECT_EQ(m_Walker->GetPosition(), stoppedAt);
    EXPECT_NEAR(m_Model->GetTransform()->Forward().z, -1, 1e-4);
    EXPECT_EQ(m_Animator->GetFloat("Run"), 0);
}

TEST_F(CharacterTest, PushesALooseBodyAlong) {
    const auto crate = Spawn(R"({"position": [0, 0.75, 3], "components": {
        "BoxCollider": {"size": 1.5}, "Rigidbody": {"startsAsleep": true}}})")
                           ->GetComponent<Rigidbody>();
    // Without the gradual build-up the walker has its full speed at the moment of contact, which
    // makes the push an exact number.
    m_Walker->LerpMovement = false;
    m_Walker->MoveIntention = kForward;
    // Stops at the first frame in which the crate moves, before friction or a second push can
    // change its velocity. The 60 frames only keep a missed crate from looping forever.
    for (int frame = 0; frame < 60 && crate->Velocity().z == 0; ++frame)
        Walk(1);
    // The walker's speed of 5 times the m_Force of 2.
    EXPECT_EQ(crate->Velocity(), Vector3(0, 0, 10));
}

TEST_F(CharacterTest, FallsAlongTheModelsNearerAxis) {
    // Turned by 90 degrees, the model faces along the world's x axis. A direction of (2, 9, 1) is
    // thus mostly forward, its height being ignored, and (1, 0, 2) is mostly to the model's left,
    // which gives the negative types.
    m_Walker->SetRotation(AngleAxis(90, kUp));
    const auto fallsOf = [&](const Vector3& direction) {
        std::set<std::string> falls;
        for (int i = 0; i < 60; ++i) {
            m_Model->Fall(direction);
            // The animator takes up the new state during a step, so the state can't be read
            // straight after Fall.
            Step();
            falls.insert(fmt::format("{} {}", m_Animator->CurrentState(), m_Animator->GetFloat("FallType")));
        }
        return falls;
    };
    EXPECT_THAT(fallsOf({2, 9, 1}), ElementsAre("FallForward 1", "FallForward 2", "FallForward 3"));
    EXPECT_THAT(fallsOf({1, 0, 2}), ElementsAre("FallSide -1", "FallSide -2", "FallSide -3"));
    // No direction means no nearer axis: six different falls turn up, none of them with a negative
    // type.
    EXPECT_THAT(fallsOf({0, 0, 0}), AllOf(SizeIs(6), Each(Not(HasSubstr("-")))));

    std::set<float> idles;
    for (int i = 0; i < 60; ++i) {
        m_Model->Reset();
        idles.insert(m_Animator->GetFloat("IdleType"));
    }
    EXPECT_THAT(idles, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(m_Animator->AppliesRootMotion());
}

TEST_F(CharacterTest, WearsOneItemOfEachListAtMostAndDrawsAnewWhenActivated) {
    const auto figure = Spawn(R"({"children": {"A": {}, "B": {}, "C": {}, "D": {}}, "components": {"EquipSelector": {
        "m_ItemLists": [{"m_Items": ["A", "B"]}, {"m_EmptyChance": 0.5, "m_Items": ["C"]},
                        {"m_EmptyChance": 1, "m_Items": ["D"]}]}}})");
    std::set<std::string> outfits;
    for (int i = 0; i < 40; ++i) {
        std::string outfit;
        for (const auto& item : figure->GetTransform()->ChildObjects())
            outfit += item->IsActiveInHierarchy() ? item->Name() : "";
        outfits.insert(outfit);
        // Switching the figure off and on makes the selector draw again. The first pass records
        // the outfit drawn at spawning.
        figure->SetActive(false);
        figure->SetActive(true);
    }
    // The first list has no empty chance and gives A or B each time, C joins in some draws, and D,
    // with an empty chance of 1, never appears.
    EXPECT_THAT(outfits, ElementsAre("A", "AC", "B", "BC"));
}

TEST_F(CharacterTest, AnOutfitLeavesTheGamesStreamAlone) {
    const auto figure = Spawn(R"({"children": {"A": {}, "B": {}}, "components": {"EquipSelector": {
        "m_ItemLists": [{"m_EmptyChance": 0.5, "m_Items": ["A", "B"]}]}}})");
    // After ten new outfits the shared stream must still yield the first bits of a fresh stream
    // with the same seed. One draw taken from it would shift the sequence and fail the comparison.
    Random() = RandomStream(7);
    for (int i = 0; i < 10; ++i) {
        figure->SetActive(false);
        figure->SetActive(true);
    }
    EXPECT_EQ(Random().NextBits(), RandomStream(7).NextBits());
}

} // namespace
