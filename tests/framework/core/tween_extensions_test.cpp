#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/tween_extensions.h"
#include "framework/core/extensions/ui_extensions.h"
#include "support/engine_test.h"

#include <memory>

using namespace Engine;
using TweenExtensions::WaitForCompleteTask;

namespace {

struct Shopper : Object {
    Task<> Buy() {
        co_await NextFrame();
        ++Purchases;
    }

    int Purchases = 0;
};

class TweenExtensionsTest : public Testing::EngineTest {
protected:
    Tween Wait(float seconds) const { return Sequence(m_Panel).AppendInterval(seconds); }

    Ref<GameObject> m_Panel = GameObject::CreateRect("Panel");
};

TEST_F(TweenExtensionsTest, TheWaitEndsAfterEarlierCallbacksOfATweenThatItPlays) {
    bool completed = false;
    const Tween tween = Wait(0.2f).OnComplete([&] { completed = true; });
    tween.Pause();
    Await(TweenExtensions::PlayAndWaitForCompleteTask(tween));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(WaitForCompleteTask(tween).IsDone());
}

TEST_F(TweenExtensionsTest, TheWaitEndsWhenTheTweenIsKilledOrLosesItsTarget) {
    const Tween doomed = Wait(100);
    const Task<> killed = WaitForCompleteTask(doomed);
    const Task<> orphaned = WaitForCompleteTask(Wait(100));
    doomed.Kill();
    Step(2);
    EXPECT_TRUE(killed.IsDone());
    EXPECT_FALSE(orphaned.IsDone());

    DestroyImmediate(m_Panel);
    Step(2);
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(TweenExtensionsTest, AFadeRunsWhileGameTimeStandsStill) {
    const auto group = m_Panel->AddComponent<CanvasGroup>();
    Time::SetScale(0);
    const Task<> fade = UIExtensions::FadeInAlpha_Task(group, 1, 0, 1);
    EXPECT_EQ(group->Alpha(), 0);
    Step(1, 0.1);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
    Await(fade);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(TweenExtensionsTest, AClearListenerIsTheOnlyOneAndStartsOnEachClick) {
    const auto button = m_Panel->AddComponent<Button>();
    const auto shopper = std::make_shared<Shopper>();
    UIExtensions::AddListener(button, [] { ADD_FAILURE() << "an earlier listener was kept"; });
    UIExtensions::AddClearListener(button, shopper.get(), &Shopper::Buy);
    button->OnClick.Raise();
    button->OnClick.Raise();
    Step(2);
    EXPECT_EQ(shopper->Purchases, 2);
}

} // namespace
