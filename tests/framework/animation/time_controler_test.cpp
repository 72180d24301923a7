/*
 * Checks a timer that turns elapsed time into an eased value and reports delays, loops and
 * completions on the way. The tests set it up from JSON, then either ask for the value at a given
 * time or call Play and feed it updates. The last test runs an animator component that owns such a
 * timer and records what it is told.
 */
#include "engine/serialization/codecs.h"
#include "framework/animation/time_controler/time_animator_engine.h"
#include "framework/animation/time_controler/time_controler.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Animation::TimeControler;
using testing::ElementsAre;
using testing::Pair;

namespace {

class TimeControlerTest : public Testing::EngineTest {
protected:
    // Linear is set before the JSON is read, so settings that name no ease keep it and those that
    // do replace it.
    static void Configure(TimeControler& controller, const std::string& json) {
        controller.EaseFunction = EaseFunctions::Linear;
        ReadValue(controller, Json::Parse(json), {.IsStrict = true});
    }
};

TEST_F(TimeControlerTest, EasesAndShapes) {
    struct Case {
        std::string Settings;
        std::vector<Vector2> TimesAndValues;
    };
    // A split of 2 with a delay share of 0.5 moves for 0.25 and rests for 0.25, so 0.125 gives
    // 0.25 and 0.3 waits at 0.5. A shift of 0.5 wraps around: 0.75 becomes 1.25 and so 0.25. The
    // special end values count at time 1 alone. HalfSin ends at 0.0000927, the sine of 3.1415,
    // which the tolerance still tells apart from 0.
    const std::vector<Case> cases = {
        {R"({"EaseFunction": "QuaterSin"})", {{0.5, 0.707105}, {2, 1}}},
        {R"({"EaseFunction": "HalfSin"})", {{0.5, 1}, {1, 0.0000927}}},
        {R"({"EaseFunction": "Sin"})", {{0, 0}, {0.5, 1}, {1, 0}}},
        {R"({"EaseFunction": "OutQuint"})", {{0.5, 0.96875}}},
        {R"({"EaseFunction": "OutElastic"})", {{0, 0}, {0.25, 1.039336}}},
        {R"({"EaseFunction": "InOutCubic"})", {{0.25, 0.03125}, {0.75, 0.96875}}},
        {R"({"EaseFunction": "InCubic"})", {{0.5, 0.125}}},
        {R"({"EaseFunction": "Digital"})", {{0.49, 1}, {0.5, 0}}},
        {R"({"CustomEase": true})", {{0.25, 0.15625}}},
        {R"({"TDimension": {"YoyoEmulation": true}})", {{0.25, 0.5}, {0.5, 1}, {0.75, 0.5}, {1, 0}}},
        {R"({"TDimension": {"TSplit": 2, "TSplitPercentDelay": 0.5}})",
         {{0, 0}, {0.125, 0.25}, {0.3, 0.5}, {0.5, 0.5}, {0.625, 0.75}, {1, 1}}},
        {R"({"TDimension": {"TSplit": 2, "TSplitPercentDelay": 1}})", {{0, 0.5}, {0.6, 1}}},
        {R"({"TDimension": {"TRange": [2, 4], "TEndValue": "Start"}})", {{0.5, 3}, {1, 2}}},
        {R"({"TDimension": {"TShift": 0.5}})", {{0.25, 0.75}, {0.75, 0.25}}},
        {R"({"TDimension": {"TShift": 0.5, "TRange": [1, 0]}})", {{0.25, 0.25}}},
        {R"({"TDimension": {"TEndValue": "Custom", "TEndValueCustom": 7}})", {{0.5, 0.5}, {1, 7}}},
    };
    for (const auto& [settings, points] : cases) {
        TimeControler controller;
        Configure(controller, settings);
        for (const Vector2& point : points)
            EXPECT_NEAR(controller.GetT(point.x), point.y, 1e-5) << settings << " at " << point.x;
    }
}

TEST_F(TimeControlerTest, LoopsDelaysAndSequences) {
    // The values of updates half a second apart. Before them: first Delay, loop Start, loop End, loops Completed, and
    // "!" for the end of the whole sequence.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"Loops": 1})", "S0.5 1 1 EC!1 1 "},
        {R"({"Loops": 1, "Duration": 0})", "S1 EC!1 1 "},
        {R"({"Loops": 0})", "!0 1 1 "},
        {R"({})", "S0.5 1 1 ES0.5 1 1 ES0.5 "},
        {R"({"Loops": 2, "FirstDelay": 1, "Delay": 1})", "D0 S0.5 1 1 E1 S0.5 1 1 EC!1 1 "},
        {R"({"Loops": 1, "SequenceLoopDelay": 1})", "S0.5 1 1 EC1 1 1 1 1 "},
        {R"({"Loops": 1, "Duration": 0.25, "FirstDelay": 1, "SequenceLoops": 2, "SequenceLoopDelay": 1})",
         "D0 S1 EC1 0 S1 EC1 0 S1 EC!1 1 "},
        {R"({"Loops": 1, "Duration": 0.25, "SequenceLoops": -1})", "S1 EC0 S1 EC0 S1 EC0 "},
    };
    for (const auto& [settings, expected] : cases) {
        std::string trace;
        TimeControler controller;
        Configure(controller, settings);
        // The event's number picks its letter, so this string has to follow the order of the enum.
        controller.Action().Add([&](BasicT::ActionTypes type) { trace += "DSEC"[static_cast<int>(type)]; });
        controller.TIMING_COMPETED.Add([&] { trace += '!'; });
        controller.Play();
        // Each value is written with a space behind it, so the spaces in the expected text give
        // the number of updates.
        for (auto updates = std::ranges::count(expected, ' '); updates > 0; --updates)
            trace += fmt::format("{} ", controller.Update(0.5f));
        EXPECT_EQ(trace, expected) << settings;
    }
}

TEST_F(TimeControlerTest, PlayModesDecideWhereASecondPlayBegins) {
    // Plays once, advances by 0.01 s, then plays ten more times. Update(0) reads the value without
    // letting time pass, and the set merges equal starts: one element means that all ten plays
    // began at the same place.
    const auto secondStarts = [](const std::string& settings) {
        TimeControler controller;
        Configure(controller, settings);
        controller.Play();
        controller.Update(0.01f);
        std::set<float> values;
        for (int play = 0; play < 10; ++play) {
            controller.Play();
            values.insert(controller.Update(0));
        }
        return values;
    };
    EXPECT_THAT(secondStarts(R"({"_PlayMode": "FromBegin"})"), ElementsAre(0));
    // The later plays changed nothing, so the 0.01 of the first one is still there.
    EXPECT_THAT(secondStarts(R"({"_PlayMode": "FromBeginOnce"})"), ElementsAre(0.01f));
    EXPECT_EQ(secondStarts(R"({"_PlayMode": "RandomInTime"})").size(), 10);
    EXPECT_THAT(secondStarts(R"({"_PlayMode": "RandomInTimeOnce"})"), ElementsAre(testing::Gt(0.01f)));
    // While the first delay runs the value is 0, wherever a random start would have been.
    EXPECT_THAT(secondStarts(R"({"_PlayMode": "RandomInTime", "FirstDelay": 2})"), ElementsAre(0));
}

TEST_F(TimeControlerTest, AListenerCanStartItAgain) {
    TimeControler controller;
    Configure(controller, R"({"Loops": 1, "Duration": 0})");
    int completions = 0;
    controller.TIMING_COMPETED.Add([&] {
        ++completions;
        // Play is called from inside Update, which must not undo the restart once the listener
        // returns. A run of no duration needs two updates, one to start and one to report the end,
        // so six updates complete three times.
        controller.Play();
    });
    controller.Play();
    for (int update = 0; update < 6; ++update)
        controller.Update(1);
    EXPECT_EQ(completions, 3);
}

struct RecordingAnimator : TimeAnimatorEngine {
    void UpdateProgress(float value, bool turnOff) override { Shown.emplace_back(value, turnOff); }

    std::vector<std::pair<float, bool>> Shown;
};

TEST_F(TimeControlerTest, AnAnimatorIsToldWhenToTurnItsEffectOff) {
    const auto object = GameObject::Create("Effect");
    // The object stays inactive until the settings are in place, so that activating it starts the
    // timer with them.
    object->SetActive(false);
    const auto animator = object->AddComponent<RecordingAnimator>();
    Configure(animator->GlobalTimeSettings, R"({"Duration": 0.125, "Delay": 1})");
    object->SetActive(true);
    // Steps of half the duration are exact in binary, which lets the recorded values be compared
    // for equality. Activation shows 0, then the four steps show 0.5, 1, 1 and 1 with the effect
    // turned off, as the loop has ended and the delay begins.
    Step(4, 0.0625);
    animator->ResetAllTimers();
    Step(1, 0.0625);
    // Deactivating turns the effect off at 0, and the step that follows must add nothing.
    object->SetActive(false);
    Step();
    EXPECT_THAT(animator->Shown, ElementsAre(Pair(0, false), Pair(0.5, false), Pair(1, false), Pair(1, false),
                                             Pair(1, true), Pair(0, false), Pair(0.5, false), Pair(0, true)));
}

} // namespace
