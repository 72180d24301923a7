/*
 * Plays small clips written as JSON on a figure of three joints and checks the poses, the events
 * that fire and the states reached. The fixture's constructor adds the clips and the controller; a
 * test then spawns a figure with one player on it, steps time and reads joints by name. Slide
 * carries the root ten units in one second, so its position can be read as a time. A ClipAnimation
 * shows time 0 on its first step, whereas an Animator has already advanced by that step, which
 * shifts the expected values by one step between the two.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_animation.h"
#include "engine/assets/assets.h"
#include "engine/core/delegate.h"
#include "engine/serialization/codecs.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct EventLog : Component, IAnimationEventReceiver {
    void ReceiveAnimationEvent(const AnimationEvent& event) override {
        // The name is added before the delegate runs, so a handler that compares Names already
        // sees the event it is called for.
        Names += event.Name;
        OnEvent(event.Name);
    }

    std::string Names;
    Delegate<std::string> OnEvent;
};

struct ExitCounter : StateBehaviour {
    // The time is kept as it comes: after a second and a half in a one-second clip it is 1.5,
    // neither wrapped nor clamped.
    void OnStateUpdate(Animator&, float normalizedTime) override { Time = normalizedTime; }
    void OnStateExit(Animator&) override { ++Exits; }

    float Time = 0;
    int Exits = 0;
};

class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest() {
        RegisterTypes<ExitCounter>();
        // The events are listed out of order, and the tests expect "[a]", so they must fire by
        // time and not by place in the list.
        AddAsset("Test/Slide", R"({"type": "AnimationClip", "length": 1,
            "poses": [{"time": 0, "move": {"Root": [0, 0, 0]}}, {"time": 1, "move": {"Root": [10, 0, 0]}}],
            "events": [{"time": 1, "name": "]"}, {"time": 0, "name": "["}, {"time": 0.25, "name": "a"}]})");
        // One pose is enough: "alternate" shows it with the sides swapped in the second half. At
        // 0.5 ArmR takes ArmL's (-1, 0, 2), mirrored to (1, 0, 2).
        AddAsset("Test/Stride", R"({"type": "AnimationClip", "length": 1, "wrap": "Loop", "alternate": true,
            "poses": [{"time": 0, "move": {"ArmL": [-1, 0, 2], "ArmR": [1, 0, -2]}}]})");
        AddAsset("Test/Wave", R"({"type": "AnimationClip", "length": 0.5,
            "poses": [{"time": 0, "move": {"ArmL": [-1, 5, 0]}, "turn": {"ArmL": [10, 20, 30]}}]})");
        // Idle has no motions, so it leaves the joints at rest. The transitions to Idle and Fall
        // have no "from" and can leave any state, while Run is entered from Idle alone.
        AddAsset("Test/Controller", R"({"type": "AnimatorController", "rootJoint": "Root",
            "inputs": ["Run", "Fall", "Side", "Reset", "Wave"],
            "start": "Idle",
                "states": {"Idle": {}, "Run": {"motions": [{"clip": "@Test/Stride"}]},
                    "Fall": {"variantBy": "Side", "behaviours": [{"type": "ExitCounter"}], "motions": [
                        {"value": 1, "clip": "@Test/Slide"}, {"value": -1, "clip": "@Test/Slide", "mirror": true}]}},
                "transitions": [{"to": "Idle", "trigger": "Reset", "fade": 1}, {"to": "Fall", "trigger": "Fall", "fade": 0},
                    {"from": ["Idle"], "to": "Run", "when": {"Run": true}, "fade": 0.5}],
            "overlays": [{"start": "None",
                "states": {"None": {}, "Wave": {"motions": [{"clip": "@Test/Wave", "mirror": true}]}},
                "transitions": [{"to": "Wave", "trigger": "Wave", "fade": 0}, {"to": "None", "after": 1, "fade": 0}]}]})");
    }

    // The argument is one "Type": {...} member that is spliced into the figure's JSON. Each call
    // replaces m_Figure, so after two calls Joint reads the second figure only.
    template <class Player>
    Ref<Player> SpawnFigure(const std::string& component) {
        m_Figure = Spawn(R"({"children": {"Root": {"children": {"ArmL": {"position": [-1, 0, 0]},
            "ArmR": {"position": [1, 0, 0]}}}}, "components": {)" +
                         component + "}}");
        return m_Figure->GetComponent<Player>();
    }
    Ref<Animator> SpawnAnimator() {
        return SpawnFigure<Animator>(R"("Animator": {"controller": "@Test/Controller", "cullDistance": 50})");
    }
    Ref<ClipAnimation> SpawnClip(const std::string& clip) {
        return SpawnFigure<ClipAnimation>(R"("ClipAnimation": {"clip": "@Test/)" + clip + "\"}");
    }
    JointPose Joint(const std::string& name) { return JointPose::Of(*FindJoint(*m_Figure->GetTransform(), name)); }
    void Tenths(int count) { Step(count, 0.1); }

    Ref<GameObject> m_Figure;
};

TEST_F(AnimationTest, WrapModesDecideThePoseAndTheEventsPastTheEnd) {
    const struct {
        WrapMode Mode;
        float X;
        bool IsPlaying;
        const char* Events;
    } cases[] = {{WrapMode::Default, 10, false, "[a]"},
                 {WrapMode::Hold, 10, true, "[a]"},
                 {WrapMode::Loop, 8, true, "[a][a"},
                 {WrapMode::PingPong, 2, true, "[a]a"}};
    for (const auto& each : cases) {
        const auto animation = SpawnClip("Slide");
        const auto log = m_Figure->AddComponent<EventLog>();
        animation->Clip()->SetWrapMode(each.Mode);
        // Nineteen steps end at 1.8. Loop is at 0.8 of its second round, so x is 8 and "[" and "a"
        // have fired again. PingPong is on its way back at 2 - 1.8 = 0.2, so x is 2 and the "a" at
        // 0.25 has been passed twice. Default and Hold both keep the last pose, but only Hold
        // still counts as playing.
        Tenths(19);
        EXPECT_NEAR(Joint("Root").Position.x, each.X, 1e-3) << each.Events;
        EXPECT_EQ(animation->IsPlaying(), each.IsPlaying) << each.Events;
        EXPECT_EQ(log->Names, each.Events);
    }
}

TEST_F(AnimationTest, AReceiverCanRestartTheClipAndThenRemoveItOnItsFirstPose) {
    const auto animation = SpawnClip("Slide");
    const auto log = m_Figure->AddComponent<EventLog>();
    // Both calls are made while an event is being delivered. The eleventh step reaches 1 and fires
    // "]", Play starts again from 0, and the "[" of that first pose makes the log "[a][", which
    // destroys the player in the middle of its own work.
    log->OnEvent = [&](const std::string& name) {
        if (name == "]")
            animation->Play();
        else if (log->Names == "[a][")
            DestroyImmediate(animation);
    };
    Tenths(20);
    EXPECT_FALSE(animation);
    EXPECT_NEAR(Joint("Root").Position.x, 0, 1e-6);
}

TEST_F(AnimationTest, AnAlternatingLoopSwapsSidesHalfwayAndClosesSmoothly) {
    SpawnClip("Stride");
    Tenths(6);
    EXPECT_NEAR(glm::distance(Joint("ArmR").Position, {1, 0, 2}), 0, 1e-3);
    Tenths(4);
    // This is time 0.9, and two steps later it is 1.1. The pose at 1 lies between them, so the
    // heights match if the curve falls as it rose. A straight line from -2 at 0.5 to 2 at 1 would
    // be at -2 + 4 * 0.8 here.
    const float beforeTheSeam = Joint("ArmL").Position.z;
    Tenths(2);
    EXPECT_NEAR(Joint("ArmL").Position.z, beforeTheSeam, 1e-3);
    EXPECT_GT(beforeTheSeam, 1.5f); // eased, where a straight line would give 1.2
}

TEST_F(AnimationTest, AVariantMovesTheRootOnlyWithRootMotion) {
    const auto animator = SpawnAnimator();
    // No variant has the value -3; the nearest is -1, the mirrored Slide.
    animator->SetFloat("Side", -3);
    animator->SetSpeed(2);
    animator->SetTrigger("Fall");
    Tenths(1);
    EXPECT_EQ(Joint("Root").Position.x, 0);
    animator->SetApplyRootMotion(true);
    Tenths(1);
    // Two steps at double speed make 0.4, so the first one counted although the root did not move.
    // Root motion shifts the joint and leaves the figure's own transform alone.
    EXPECT_NEAR(Joint("Root").Position.x, -4, 1e-3);
    EXPECT_EQ(m_Figure->GetTransform()->Position(), Vector3(0));
}

TEST_F(AnimationTest, AnInterruptedFadeDoesNotJump) {
    const auto animator = SpawnAnimator();
    animator->SetApplyRootMotion(true);
    animator->SetTrigger("Fall");
    Tenths(10);
    animator->SetApplyRootMotion(false);
    animator->SetTrigger("Reset");
    // The one-second fade to Idle is interrupted after ten frames by the half-second fade to Run.
    // If the second fade began at Idle's pose and not at the mix then showing, the root would drop
    // to 0 within one frame.
    for (int frame = 0; frame < 60; ++frame) {
        const float before = Joint("Root").Position.x;
        animator->SetBool("Run", frame >= 10);
        Step();
        EXPECT_NEAR(Joint("Root").Position.x, before, 0.5f) << frame;
    }
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(Joint("Root").Position.x, 0);
}

TEST_F(AnimationTest, AnUpperLayerTakesOnlyItsOwnJointsAndGivesThemBack) {
    const auto animator = SpawnAnimator();
    animator->SetBool("Run", true);
    Tenths(9);
    animator->SetTrigger("Wave");
    Tenths(1);
    // The overlay's clip moves only ArmL and is mirrored, so it drives ArmR, with the signs of x
    // and of the turns about y and z reversed. ArmL stays with Run, which is back at its first
    // pose after ten steps.
    EXPECT_EQ(Joint("ArmR").Position, Vector3(1, 5, 0));
    EXPECT_NEAR(glm::dot(Joint("ArmR").Rotation, FromEuler({10, -20, -30})), 1, 1e-6);
    EXPECT_NEAR(Joint("ArmL").Position.z, 2, 1e-3);
    Tenths(10);
    EXPECT_NEAR(glm::distance(Joint("ArmR").Position, {1, 0, -2}), 0, 1e-3);
}

TEST_F(AnimationTest, TriggersActInTheirOrderOnEachAnimatorsOwnBehaviours) {
    const auto fallen = SpawnAnimator();
    const auto recovered = SpawnAnimator();
    // Triggers set before the same step act in the order they were set. Fall followed by Reset
    // therefore passes through Fall and leaves it once. Both animators use one controller asset,
    // so a shared ExitCounter would mix up their counts.
    fallen->SetTrigger("Reset");
    fallen->SetTrigger("Fall");
    recovered->SetTrigger("Fall");
    recovered->SetTrigger("Reset");
    Tenths(15);
    EXPECT_EQ(fallen->CurrentState(), "Fall");
    EXPECT_EQ(fallen->GetBehaviour<ExitCounter>()->Exits, 0);
    EXPECT_NEAR(fallen->GetBehaviour<ExitCounter>()->Time, 1.5f, 1e-4);
    EXPECT_EQ(recovered->CurrentState(), "Idle");
    EXPECT_EQ(recovered->GetBehaviour<ExitCounter>()->Exits, 1);
}

TEST_F(AnimationTest, AFarFigureKeepsTimeAndIsPosedOnceWhenReused) {
    const auto camera = Spawn(R"({"position": [0, 0, -100], "components": {"Camera": {}}})");
    const auto animator = SpawnAnimator();
    animator->SetApplyRootMotion(true);
    animator->SetTrigger("Fall");
    Tenths(5);
    // The figure is 100 from the camera and is culled beyond 50, so it was posed on its first step
    // only, at 0.1. Its state kept advancing, and the sixth step, taken close by, shows 0.6.
    EXPECT_NEAR(Joint("Root").Position.x, 1, 1e-3);
    camera->GetTransform()->SetPosition({0, 0, -10});
    Tenths(1);
    EXPECT_NEAR(Joint("Root").Position.x, 6, 1e-3);

    camera->GetTransform()->SetPosition({0, 0, -100});
    // Switching the figure off and on puts the controller back in Idle. It is out of range again,
    // so x would still be 6 if it were not posed once on its return.
    m_Figure->SetActive(false);
    m_Figure->SetActive(true);
    Tenths(1);
    EXPECT_EQ(Joint("Root").Position.x, 0);
}

TEST_F(AnimationTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "AnimationClip", "length": 0})", "length"},
        {R"({"type": "AnimationClip", "poses": [{"time": 0.5}, {"time": 0.5}]})", "must rise"},
        {R"({"type": "AnimationClip", "alternate": true, "poses": [{"time": 0}, {"time": 0.6}]})", "first half"},
        {R"({"type": "AnimatorController", "start": "Nap"})", "no state \"Nap\""},
        {R"({"type": "AnimatorController", "start": "A", "states": {"A": {"variantBy": "Mood"}}})",
         "no parameter \"Mood\""}};
    for (const auto& [json, problem] : cases) {
        // The length of the JSON makes the path, so a new case needs a length that no other case
        // has.
        const std::string path = fmt::format("Test/Bad{}", std::string_view(json).size());
        AddAsset(path, json);
        EXPECT_THAT([&] { Assets::Load(path); }, ThrowsMessage<std::exception>(HasSubstr(problem)));
    }

    EXPECT_THROW(SpawnAnimator()->SetTrigger("Fly"), std::invalid_argument);
    // This figure has no children and so no Root. Two steps must give one error, not one each.
    Spawn(R"({"components": {"Animator": {"controller": "@Test/Controller"}}})");
    Tenths(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no joint \"Root\"")));
}

} // namespace
