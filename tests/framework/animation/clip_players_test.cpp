/*
 * Plays one short clip through two players, a handler and a basic component, and reads the clip's
 * progress from the object's x position. The fixture registers the component types and the clip
 * before a test spawns anything. Tests then run, pause, stop or reactivate the players and compare
 * position, completions and the components left behind.
 */
#include "engine/assets/assets.h"
#include "framework/animation/animation_basic.h"
#include "framework/animation/animation_handler.h"
#include "framework/animation/animation_types.h"
#include "support/engine_test.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Animation;
using testing::ElementsAre;
using testing::Field;

namespace {

class ClipPlayersTest : public Testing::EngineTest {
protected:
    ClipPlayersTest() {
        RegisterAnimationTypes();
        // x goes from 1 to 3 within one second, so a position gives the clip's time as (x - 1) /
        // 2; x = 2 is the middle.
        AddAsset("Slide", R"({"type": "AnimationClip", "length": 1, "events": [{"time": 0.5, "name": "Half"}],
            "poses": [{"time": 0, "move": {".": [1, 0, 0]}}, {"time": 1, "move": {".": [3, 0, 0]}}]})");
    }

    // The fields follow a comma in the JSON and so must not be empty. The count restarts with each
    // spawn, and the listener is added afterwards.
    Ref<AnimationBasic> SpawnBasic(const std::string& fields) {
        const auto object = Spawn(R"({"components": {"AnimationBasic": {"Animations": ["@Slide"], )" + fields + "}}}");
        const auto basic = object->GetComponent<AnimationBasic>();
        m_Completions = 0;
        basic->SIGNAL_ANIMATION_COMPLETED.Add([this](const Ref<AnimationBasic>&) { ++m_Completions; });
        return basic;
    }

    static float X(const Ref<Component>& component) { return component->GetTransform()->LocalPosition().x; }

    // Both changes happen within one frame, with no step in between; the tests use it to trigger
    // the automatic play again.
    static void Reactivate(const Ref<Component>& component) {
        component->GetGameObject()->SetActive(false);
        component->GetGameObject()->SetActive(true);
    }

    int m_Completions = 0;
};

TEST_F(ClipPlayersTest, AHandlerMarksAClipOnceAndWaitsForItsEnd) {
    const auto object = Spawn(R"({"components": {"ClipAnimation": {}, "AnimationHandler": {}}})");
    const auto handler = object->GetComponent<AnimationHandler>();
    const auto clip = Assets::Load<AnimationClip>("Slide");
    handler->AddClip(clip);
    handler->RemoveClip(clip);
    // Adding the clip a second time must not add its start and end markers again, so three events
    // are expected below.
    handler->AddClip(clip);

    // Both ways of playing return a task and have to behave alike, so they go through the same
    // checks.
    for (const auto play : {&AnimationHandler::PlayAnimation_Task, &AnimationHandler::PlayAnimation_Routine}) {
        const Task<> playing = (*handler.*play)(clip);
        RunFor(0.95);
        EXPECT_FALSE(playing.IsDone());
        RunFor(0.15);
        EXPECT_TRUE(playing.IsDone());
        EXPECT_FLOAT_EQ(X(handler), 3);
        handler->ResetToStart(clip);
        EXPECT_FLOAT_EQ(X(handler), 1);
    }
    const auto named = [](const char* name) { return Field(&AnimationEvent::Name, name); };
    EXPECT_THAT(clip->Events(), ElementsAre(named("StartAnimation"), named("Half"), named("EndAnimation")));

    object->GetComponent<ClipAnimation>()->SetEnabled(false);
    // With the clip component disabled nothing would ever finish the task, so it has to be done at
    // once.
    EXPECT_TRUE(handler->PlayAnimation_Task(clip).IsDone());
}

TEST_F(ClipPlayersTest, AClipThatEndsOrIsStoppedLeavesItsLastOrFirstFrame) {
    struct Case {
        std::string Fields;
        bool Stops;
        float X;
        int Completions;
        bool KeepsTheComponent = false;
        // How far x may be off; 0.05 stands for 0.025 s of the clip.
        float Within = 1e-4f;
    };
    // Only the default wrap mode is looked after at its end; Once is left to the clip, until it is stopped. A stop
    // only moves the clip's time, so a clip stopped at its start marker plays one more frame from there.
    const std::vector<Case> cases = {
        {R"("OnComepleteAnimationDefault": false)", false, 3, 1},
        {R"("OnComepleteAnimationDefault": true)", false, 1, 1},
        {R"("OnComepleteAnimationDefault": false)", true, 3, 1},
        {R"("OnComepleteAnimationDefault": true, "_WrapMode": "Loop")", true, 1, 0, false, 0.05f},
        {R"("OnComepleteAnimationDefault": true, "_WrapMode": "Once")", false, 3, 0, true},
        {R"("OnComepleteAnimationDefault": false, "_WrapMode": "Once")", true, 3, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Fields + (each.Stops ? ", stopped" : ""));
        const auto basic = SpawnBasic(R"("_AutoPlayIntex": "Index", )" + each.Fields);
        RunFor(0.5);
        if (each.Stops)
            basic->StopCurrentAnimation();
        // An unstopped clip is halfway and gets a full second, enough to pass its end; a stop
        // needs just a moment to take effect.
        RunFor(each.Stops ? 0.1 : 1);
        EXPECT_NEAR(X(basic), each.X, each.Within);
        EXPECT_EQ(m_Completions, each.Completions);
        // The JSON names no ClipAnimation, so the player added it. It is expected to be gone again
        // except where the clip was left to end by itself in Once mode.
        EXPECT_EQ(static_cast<bool>(basic->GetComponent<ClipAnimation>()), each.KeepsTheComponent);
    }
}

TEST_F(ClipPlayersTest, AStopWaitsForAPausedClipAndIsForgottenByTheNextPlay) {
    const auto basic = SpawnBasic(R"("_AutoPlayIntex": "Index")");
    RunFor(0.5);
    basic->PauseCurrentAnimation();
    basic->StopCurrentAnimation();
    RunFor(0.5);
    // The stop has already moved the paused clip to its last frame, but completion and cleanup
    // have to wait.
    EXPECT_NEAR(X(basic), 3, 1e-4);
    EXPECT_TRUE(basic->GetComponent<ClipAnimation>());
    EXPECT_EQ(m_Completions, 0);

    basic->PlayOnIndexForce();
    RunFor(0.5);
    // Half a second after the forced play the clip is in its middle; a remembered stop would have
    // ended it.
    EXPECT_NEAR(X(basic), 2, 0.1);
    RunFor(0.6);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(ClipPlayersTest, OnceModesContinueAndOnlyAForcedPlayRestarts) {
    const auto basic = SpawnBasic(R"("_AutoPlayIntex": "IndexOnce")");
    RunFor(0.5);
    Reactivate(basic);
    basic->PlayOnIndex();
    // The player has a single clip, so index 5 does not exist. Neither this call, the plain play
    // nor the reactivation may disturb the running clip.
    basic->PlayOnIndex(5, true);
    Step(2);
    EXPECT_NEAR(X(basic), 2, 0.1);
    basic->PlayOnIndexForce();
    Step(2);
    EXPECT_NEAR(X(basic), 1, 0.1);

    RunFor(1.1);
    Reactivate(basic);
    RunFor(1.1);
    // The clip has completed and the reactivation did not play it again; only resetting the once
    // settings allows that.
    EXPECT_EQ(m_Completions, 1);
    basic->ResetOnceSetttings();
    Reactivate(basic);
    RunFor(1.1);
    EXPECT_EQ(m_Completions, 2);
}

TEST_F(ClipPlayersTest, ARandomStartDiffersAndALoopNeverCompletes) {
    const auto basic = SpawnBasic(R"("_AutoPlayIntex": "Random", "_StartTimeMode": "Random", "_WrapMode": "Loop")");
    Step();
    const float first = X(basic);
    Reactivate(basic);
    Step();
    // A difference of 0.1 in x is 0.05 s of the clip.
    EXPECT_GT(std::abs(X(basic) - first), 0.1);
    RunFor(3);
    EXPECT_EQ(m_Completions, 0);
}

} // namespace
