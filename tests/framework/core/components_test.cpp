/*
 * Drives components, frame dispatchers, a lazily made singleton, animation events, the time scaler
 * and shared waits through a running test engine. Probes and lambdas append strings to one
 * Global<Calls> log, and CallsOfOneFrame steps the engine once and empties that log, so an
 * expectation covers only what was logged since the last one. The time cases move the clock with
 * Step, RunFor or Await and read the scale, the overlay labels or the current time afterwards.
 */
#include "engine/core/time.h"
#include "engine/text/debug_overlay.h"
#include "framework/core/components/animation_event_trigger.h"
#include "framework/core/components/fast_update.h"
#include "framework/core/components/lifecycle_dispatcher.h"
#include "framework/core/components/singleton_mono.h"
#include "framework/core/components/update_in_editor_core.h"
#include "framework/core/time/time_scaler.h"
#include "framework/core/time/wait_for.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct Lighthouse : SingletonMono<Lighthouse> {};

namespace {

using Calls = std::vector<std::string>;

// The order is a template argument, so two orders give two distinct component types that share one
// log and differ there only by object name.
template <UpdateExecutionOrder Order>
struct Probe : UpdateInEditorCore {
    bool RegisterOnAfterUpdate() const override { return true; }
    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return Order; }
    void OnUpdate() override { Global<Calls>().push_back(Name() + " update"); }
    void OnAfterUpdate() override { Global<Calls>().push_back(Name() + " after"); }
};

Task<> WaitHalfASecond() {
    co_await WaitFor::Seconds(0.5f);
}

class ComponentsTest : public Testing::EngineTest {
protected:
    Calls CallsOfOneFrame() {
        Step();
        return std::exchange(Global<Calls>(), {});
    }
};

TEST_F(ComponentsTest, ComponentsRunOnTheirChainsInTheOrderOfTheirLastEnable) {
    const auto late = GameObject::Create("late")->AddComponent<Probe<UpdateExecutionOrder::OnAfterUpdate>>();
    const auto early = GameObject::Create("early")->AddComponent<Probe<UpdateExecutionOrder::OnBeforeUpdate>>();
    // The update of "late" runs among the after-update calls. It was enabled before "early", so
    // both of its calls come ahead of "early after".
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("early update", "late update", "late after", "early after"));

    late->SetEnabled(false);
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("early update", "early after"));
    // Enabling again moves "late" behind "early" among the after-update calls. "early update"
    // still leads, because it runs at an earlier point of the frame.
    late->SetEnabled(true);
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("early update", "early after", "late update", "late after"));
}

TEST_F(ComponentsTest, TheDispatcherIsMadeByTheFirstAdditionAndSurvivesSceneLoads) {
    AddAsset("Scenes/Empty", "{}");
    Scenes::Load("Empty");
    const Action note = [] { Global<Calls>().push_back("update"); };
    // Removing a callback must not bring the dispatcher into being; the search on the next line
    // would find it.
    FastUpdate::RemoveOnUpdate(note);
    EXPECT_FALSE(Scenes::FindComponent<FastUpdateMono>());

    FastUpdate::AddOnUpdate(note);
    // A single-mode load replaces the scene in which the dispatcher was made, yet the callback
    // still runs, and only once per frame.
    Scenes::Load("Empty", LoadSceneMode::Single);
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("update"));
}

TEST_F(ComponentsTest, ASingletonIsNeverMadeASecondTime) {
    const Ref<Lighthouse> instance = Lighthouse::Instance();
    EXPECT_EQ(instance->Name(), "Lighthouse (Singleton)");
    EXPECT_EQ(Lighthouse::Instance(), instance);

    // The immediate destruction takes effect before the next statement, so Instance meets a dead
    // singleton: it returns null and logs a warning instead of making a replacement.
    DestroyImmediate(instance->GetGameObject());
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("[Singleton] Instance 'Lighthouse' already destroyed. Returning null."));
}

TEST_F(ComponentsTest, TheLifecycleDispatcherRelaysFramesAcrossSceneLoads) {
    AddAsset("Scenes/Empty", "{}");
    Scenes::Load("Empty");
    LifecycleDispatcher::Instance()->OnStart.Add([] { Global<Calls>().push_back("start"); });
    LifecycleDispatcher::Instance()->OnUpdate.Add([] { Global<Calls>().push_back("update"); });
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("start", "update"));

    // The start handler is not called again after the load, so work hung on OnStart happens once,
    // not once per scene.
    Scenes::Load("Empty", LoadSceneMode::Single);
    EXPECT_THAT(CallsOfOneFrame(), ElementsAre("update"));
}

TEST_F(ComponentsTest, AClipEventReachesOnlyTheCallbackOfItsValuesType) {
    const auto trigger = GameObject::Create("Figure")->AddComponent<AnimationEventTrigger>();
    Calls calls;
    trigger->_IntCallback.Add([&](int value) { calls.push_back(fmt::format("int {}", value)); });
    trigger->_FloatCallback.Add([&](float value) { calls.push_back(fmt::format("float {}", value)); });
    trigger->_AnEventCallback.Add([&](const AnimationEvent&) { calls.push_back("whole"); });

    IAnimationEventReceiver& receiver = *trigger;
    receiver.ReceiveAnimationEvent({.Name = "OnAnimationEvent", .Float = 0.5f});
    // A value of 0 still counts as given, so the presence of a field selects the callback, not its
    // being non-zero. The event named "Footstep" reaches no callback, and one without a value is
    // passed on whole.
    receiver.ReceiveAnimationEvent({.Name = "OnAnimationEvent", .Int = 0});
    receiver.ReceiveAnimationEvent({.Name = "Footstep", .Int = 1});
    receiver.ReceiveAnimationEvent({.Name = "OnAnimationEvent"});
    EXPECT_THAT(calls, ElementsAre("float 0.5", "int 0", "whole"));
}

TEST_F(ComponentsTest, TheTimeScaleIsTheClampedProductOfTheMultipliers) {
    GameObject::Create("Scaler")->AddComponent<TimeScaler>();
    Step();
    EXPECT_THAT(DebugOverlay::Labels(), IsEmpty());

    // Limits apply to more than the product. 0.5 with a debug value of 100 gives 25, so debug is
    // first held to 50; 2 with a debug value of 0 gives 0.018, so debug has a floor of 0.009. 20
    // times 10 ends at 50 instead of 200.
    const struct {
        float Gameplay, Debug, Scale;
    } cases[] = {{0.5f, 10, 5}, {0, 1, 0.009f}, {20, 10, 50}, {0.5f, 100, 25}, {2, 0, 0.018f}};
    for (const auto& [gameplay, debug, scale] : cases) {
        TimeScaler::SetTimeScale(gameplay);
        TimeScaler::SetTimeScaleDebug(debug);
        Step();
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }

    TimeScaler::SetTimeScale(0);
    TimeScaler::SetTimeScaleDebug(1.5f);
    RunFor(2.9);
    // The label shows the debug multiplier alone, since the product with a gameplay scale of 0
    // would be close to zero. It is still up after 2.9 seconds and gone at 3.1.
    EXPECT_THAT(DebugOverlay::Labels(), ElementsAre(Field(&DebugLabel::Text, "TimeScale: 1.5x")));
    RunFor(0.2);
    EXPECT_THAT(DebugOverlay::Labels(), IsEmpty());
}

TEST_F(ComponentsTest, WaitsAreSharedByTheHundredthOfASecond) {
    // Addresses are compared: both durations round to 50 hundredths and so yield the same wait
    // object.
    EXPECT_EQ(&WaitFor::Seconds(0.504f), &WaitFor::Seconds(0.5f));
    EXPECT_FLOAT_EQ(WaitFor::Seconds(0.505f).Seconds, 0.51f);
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths goes up to 13, where
    // rounding to even would give 12.
    EXPECT_FLOAT_EQ(WaitFor::Seconds(0.125f).Seconds, 0.13f);

    // Both rounds await the same shared object. The second must again last half a second, from 0.5
    // to 1.0, so a finished wait leaves nothing behind that shortens the next.
    for (const double end : {0.5, 1.0}) {
        Await(WaitHalfASecond());
        EXPECT_NEAR(Time::Now(), end, 3 * kFrameTime);
    }
}

} // namespace
