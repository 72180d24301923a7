/*
 * Checks coroutine tasks from start to end: waiting, failing, being cancelled and outliving the
 * objects they use. The small coroutines before the tests wait once and then return, throw or pass
 * on what they awaited; Counter does similar work as a component, with a count that can be watched
 * from outside. Tests move time on with Step and RunFor or see a task through with Await, then
 * read TakeErrors to learn which failures were reported.
 */
#include "engine/application.h"
#include "engine/core/launch_failure.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TaskTest = Testing::EngineTest;

// A coroutine may use its parameters long after the call, so those that merely point at the
// caller's data could dangle: const std::string&, string_view and raw pointers are refused. For a
// member coroutine the leading reference is the object itself.
static_assert(Detail::kAreSafeParameters<GameObject&, Ref<Object>, std::string>);
static_assert(!Detail::kAreSafeParameters<const std::string&>);
static_assert(!Detail::kAreSafeParameters<GameObject&, std::string_view>);
static_assert(!Detail::kAreSafeParameters<int, Object*>);

Task<int> AnswerAfter(double seconds) {
    co_await Delay(seconds);
    co_return 42;
}

Task<> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

Task<> AwaitOther(Task<> other) {
    co_await other;
}

Task<> AwaitWait(Wait wait) {
    co_await wait;
}

class Counter : public Component {
public:
    // Shared so that a test can read the count after the component is gone, or hold a weak_ptr and
    // see when the memory is freed.
    std::shared_ptr<int> Count = std::make_shared<int>(0);
    Routine Own;

    Task<> CountFrames() {
        for (;;) {
            ++*Count;
            co_await NextFrame();
        }
    }

    // Own must hold this very routine before the first wait ends. After Stop the code runs on to
    // its next co_await, which does not return, so Count ends at 1.
    Task<> StopItself() {
        co_await NextFrame();
        Own.Stop();
        ++*Count;
        co_await NextFrame();
        ++*Count;
    }

    Task<> UseObjectLater() {
        co_await Delay(1);
        ++*Count;
        GetGameObject()->SetActive(false);
    }
};

Ref<Counter> NewCounter() {
    return GameObject::Create("Counter")->AddComponent<Counter>();
}

TEST_F(TaskTest, DelaysFollowTheirOwnClock) {
    Time::SetScale(0.5f);
    const auto scaled = AnswerAfter(1);
    const auto real = AwaitWait(DelayRealtime(1));

    // At half speed 1.05 real seconds are 0.525 on the scaled clock, and 2.05 are 1.025, just past
    // the delay of 1.
    RunFor(1.05);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    RunFor(1);
    EXPECT_EQ(scaled.Result(), 42);
}

TEST_F(TaskTest, FailureIsReportedOnceAndOnlyIfNobodyTakesIt) {
    EXPECT_THROW(Await(AwaitOther(FailAfter(0, "taken"))), std::runtime_error);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // AwaitOther takes the inner failure, so only the outer task reports it: one line for two
    // failed tasks.
    AwaitOther(FailAfter(0, "forgotten")).Forget();
    static_cast<void>(FailAfter(0, "dropped"));
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unobserved exception: forgotten", "Unobserved exception: dropped"));
}

TEST_F(TaskTest, FailureOfARequiredTaskEndsTheLaunchButACancellationDoesNot) {
    const auto cancelled = FailAfter(1, "never");
    cancelled.Require();
    cancelled.Cancel();
    Step();
    EXPECT_FALSE(LaunchFailure());
    EXPECT_FALSE(Application::IsQuitRequested());

    AwaitOther(FailAfter(0, "Settings/GeneralSettings.json:3: cut short")).Require();
    Step();
    // The first failure stays the one that ended the launch; this one is logged but does not
    // replace it.
    FailAfter(0, "later").Require();
    Step();
    EXPECT_EQ(LaunchFailure(), "Settings/GeneralSettings.json:3: cut short");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(TakeErrors(), ElementsAre("Settings/GeneralSettings.json:3: cut short", "later"));
}

TEST_F(TaskTest, ConditionThatThrowsFailsItsTask) {
    const auto object = GameObject::Create("Door");
    const auto task = AwaitWait(WaitWhile([object] { return object->IsActiveSelf(); }));
    Destroy(object);
    EXPECT_THROW(Await(task), DeadReference);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndLosesNoFailure) {
    {
        // At 0.3 seconds the first task has failed, but WhenAll holds that back until the second
        // ends at 0.5. Await can throw just one of the two, so the other goes to the error log.
        const auto all = WhenAll({FailAfter(0.1, "first"), FailAfter(0.5, "second")});
        RunFor(0.3);
        EXPECT_FALSE(all.IsDone());
        EXPECT_THAT([&] { Await(all); }, testing::ThrowsMessage<std::runtime_error>("first"));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("second")));
}

TEST_F(TaskTest, RaceAgainstTimeLeavesTheLoserRunning) {
    const auto slow = AnswerAfter(2);
    // The time limit ends the waiting, not the task: slow goes on, and the second call sees it
    // finish at 2 seconds.
    EXPECT_FALSE(Await(CompletesWithin(slow, 1)));
    EXPECT_TRUE(Await(CompletesWithin(slow, 5)));
}

TEST_F(TaskTest, CancellationReachesWaitersAndIsNotReported) {
    const auto inner = FailAfter(1, "never");
    const auto outer = AwaitOther(inner);
    AwaitOther(inner).Forget();
    inner.Cancel();
    // No step runs between Cancel and this line, so the cancellation must reach the waiting task
    // at once. The two seconds that follow go past the moment when inner would have thrown.
    EXPECT_THROW(outer.Result(), TaskCancelled);
    RunFor(2);
}

TEST_F(TaskTest, ObjectDestroyedWhileItsTaskWaitsKeepsItsMemoryButNotItsReferences) {
    const auto counter = NewCounter();
    const std::weak_ptr<int> count = counter->Count;
    counter->UseObjectLater().Forget();
    Destroy(counter->GetGameObject());

    Step();
    // The waiting coroutine keeps the component's memory, so the count is still there while the
    // reference is already false. At 1 second it resumes, fails on the dead GameObject and lets
    // the memory go.
    EXPECT_FALSE(counter);
    EXPECT_FALSE(count.expired());
    RunFor(1.1);
    EXPECT_TRUE(count.expired());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dead reference to Engine::GameObject")));
}

TEST_F(TaskTest, RoutineEndsWithItsObjectOrScene) {
    AddAsset("Scenes/Empty", "{}");
    const std::function<void(Ref<Counter>)> endings[] = {
        [](Ref<Counter> counter) { counter->GetGameObject()->SetActive(false); },
        [](Ref<Counter> counter) { DestroyImmediate(counter); },
        [](Ref<Counter> counter) { Scenes::Unload(counter->GetGameObject()->GetScene()); },
    };
    for (const auto& end : endings) {
        Scenes::Load("Empty", LoadSceneMode::Single);
        const auto counter = NewCounter();
        const auto count = counter->Count;
        const Routine routine = counter->StartRoutine(counter->CountFrames());
        // Disabling the component does not end the routine; deactivating its object does. The
        // count is 1 at the start, 3 after two frames, and must stay there after the ending.
        counter->SetEnabled(false);
        Step(2);

        end(counter);
        Step(2);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(*count, 3);
    }
}

TEST_F(TaskTest, RoutineThatStopsItselfRunsToItsNextWait) {
    const auto counter = NewCounter();
    counter->Own = counter->StartRoutine(counter->StopItself());
    Step(4);
    EXPECT_EQ(*counter->Count, 1);
}

TEST_F(TaskTest, ShutdownFreesPendingTasksWithoutRunningThem) {
    const auto counter = NewCounter();
    const std::weak_ptr<int> count = counter->Count;
    WhenAll({counter->CountFrames(), counter->UseObjectLater()}).Forget();
    Shutdown();
    // A waiting task holds its component's memory, so the count can go only if Shutdown has freed
    // both coroutines.
    EXPECT_TRUE(count.expired());
}

} // namespace
