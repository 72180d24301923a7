/*
 * Drives tweens through simulated time and compares the values they write, their elapsed time and
 * the order of their callbacks. Most tests move a plain float through a getter and a setter, while
 * callbacks append words to a shared list. Time advances in explicit steps, so an expected value
 * follows from the number of steps and the duration.
 */
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    // Linear easing makes the value a plain fraction of the way; a later SetEase on the returned
    // tween replaces it.
    Tween ValueTo(float end, float duration) {
        const auto get = [this] { return m_Value; };
        return Tweens::To(m_Target, get, [this](float value) { m_Value = value; }, end, duration).SetEase(Ease::Linear);
    }
    // The text is captured by value because the callback runs after the argument is gone.
    Action Note(std::string note) {
        return [this, note] { m_Notes.push_back(note); };
    }
    void Tenths(int count) { Step(count, 0.1); }

    Ref<Transform> m_Target = GameObject::Create("Target")->GetTransform();
    float m_Value = 0;
    std::vector<std::string> m_Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = ValueTo(0.7f, 0.4f).SetDelay(0.25f);
    // The kill note is registered first but expected last: completion callbacks run in the order
    // they were added, then the kill.
    tween.OnKill(Note("kill")).OnComplete(Note("first")).OnComplete(Note("second"));
    Tenths(2);
    // Set during the delay, so it must become the start. At 0.4 s the tween has run 0.15 s: 0.3 +
    // (0.7 - 0.3) * 0.15 / 0.4 = 0.45.
    m_Value = 0.3f;
    Tenths(2);
    EXPECT_NEAR(m_Value, 0.45f, 1e-5);
    EXPECT_NEAR(tween.Elapsed(), 0.15f, 1e-5);

    Tenths(5);
    EXPECT_EQ(m_Value, 0.7f);
    EXPECT_FALSE(tween);
    EXPECT_THAT(m_Notes, ElementsAre("first", "second", "kill"));
}

TEST_F(TweenTest, EasesShapeTheWay) {
    const std::pair<Ease, float> halfway[] = {{Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
                                              {Ease::InOutSine, 0.5f},   {Ease::InExpo, 0.03125f},
                                              {Ease::OutExpo, 0.96875f}, {Ease::OutBack, 1.0877f}};
    for (const auto& [ease, value] : halfway)
        EXPECT_NEAR(ApplyEase(ease, 0.5f), value, 1e-4) << static_cast<int>(ease);

    ValueTo(10, 1).SetEase(Curve::Through({{0, 0}, {0.2f, 0.9f}, {1, 1}}));
    Tenths(2);
    EXPECT_NEAR(m_Value, 9, 1e-3);
}

TEST_F(TweenTest, CountsLargeWholeNumbersWithoutLosingDigits) {
    // A float of this size moves in steps of 2^29, so interpolating through one would lose the
    // last digits. After 0.3 of the way the count must have grown by exactly 3.
    constexpr std::int64_t kStart = 9'000'000'000'000'001;
    std::int64_t count = 0;
    Tweens::FromTo(m_Target, kStart, kStart + 10, 1, [&](std::int64_t value) { count = value; }).SetEase(Ease::Linear);
    Tenths(3);
    EXPECT_EQ(count, kStart + 3);
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessToldOtherwise) {
    Time::SetScale(0.5f);
    const Tween scaled = ValueTo(1, 1);
    const Tween unscaled = ValueTo(1, 1).SetUnscaledTime();
    // The tween's own scale of 2 cancels the global 0.5, so 0.4 s of steps count in full.
    const Tween compensated = ValueTo(1, 1).SetTimeScale(2);
    const Tween paused = ValueTo(1, 1);
    paused.Pause();
    Tenths(4);
    EXPECT_NEAR(scaled.Elapsed(), 0.2f, 1e-5);
    EXPECT_NEAR(unscaled.Elapsed(), 0.4f, 1e-5);
    EXPECT_NEAR(compensated.Elapsed(), 0.4f, 1e-5);
    EXPECT_EQ(paused.Elapsed(), 0);
}

TEST_F(TweenTest, KillingAndLosingTheTargetSkipTheCompletion) {
    ValueTo(1, 1).OnComplete(Note("complete")).OnKill(Note("killed"));
    Tenths(2);
    KillTweens(m_Target);
    // Paused, this tween leaves the value at the 0.2 of the first one, yet losing its target must
    // still run its kill callback.
    ValueTo(1, 1).OnComplete(Note("complete")).OnKill(Note("orphaned")).Pause();
    DestroyImmediate(m_Target->GetGameObject());
    Tenths(20);
    EXPECT_NEAR(m_Value, 0.2f, 1e-5);
    EXPECT_THAT(m_Notes, ElementsAre("killed", "orphaned"));
}

TEST_F(TweenTest, ACompletionCallbackMayCompleteAndForgetItsOwnTween) {
    Tween stored;
    const auto finish = [&] {
        stored.Complete();
        stored = {};
    };
    stored = Sequence(m_Target).Append(ValueTo(1, 1)).AppendCallback(Note("step")).OnComplete(finish);
    stored.OnComplete(Note("complete"));
    // Completing the sequence runs finish again from inside, which completes it a second time and
    // clears the handle. The callback added later must still run, and just once.
    finish();
    Tenths(20);
    EXPECT_EQ(m_Value, 1);
    EXPECT_THAT(m_Notes, ElementsAre("step", "complete"));
}

TEST_F(TweenTest, SequencesRunInOrderAndSideBySide) {
    // The tween of no duration jumps to -8, so 0.3 s into the sequence the value is -8 + 8 * 0.3 /
    // 0.4 = -2.
    const Sequence inner = Sequence(m_Target).Append(ValueTo(-8, 0)).Append(ValueTo(0, 0.4f));
    const Tween lift = Tweens::LocalMove(m_Target, Axis::Y, 6, 0.6f).SetEase(Ease::Linear);
    Sequence(m_Target).Append(inner).Join(lift).AppendInterval(0.05f).AppendCallback(Note("after both"));
    m_Target->SetLocalPosition({5, 0, 0});

    Tenths(3);
    EXPECT_NEAR(m_Value, -2, 1e-4);
    EXPECT_NEAR(m_Target->LocalPosition().y, 3, 1e-4);
    Tenths(3);
    EXPECT_TRUE(m_Notes.empty());
    Tenths(1);
    EXPECT_THAT(m_Notes, ElementsAre("after both"));
    EXPECT_EQ(m_Target->LocalPosition(), Vector3(5, 6, 0));
}

TEST_F(TweenTest, AnEndlessSequenceRepeatsFromTheSameStartUntilCompleted) {
    const Tween blink =
        Sequence(m_Target).Append(ValueTo(4, 0.2f)).Append(ValueTo(2, 0.25f)).AppendCallback(Note("loop"));
    blink.SetLoops(Tween::kForever);
    // A loop lasts 0.45 s, so 1 s is two loops and 0.1 s. Starting again from 0 gives 2 there;
    // starting from the previous end of 2 would give 3.
    Tenths(10);
    EXPECT_NEAR(m_Value, 2, 1e-4); // a tenth into the third loop
    EXPECT_EQ(m_Notes.size(), 2u);

    Tenths(1);
    blink.Complete();
    EXPECT_EQ(m_Value, 2);
    EXPECT_FALSE(blink);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndReturnsToRest) {
    m_Target->SetLocalScale(Vector3(2));
    const Tween punch = Tweens::PunchScale(m_Target, Vector3(0.2f), 0.2f, 10, 1);
    Step(1, 0.05);
    EXPECT_NEAR(m_Target->LocalScale().x, 2.2f, 1e-4);
    Step(1, 0.1);
    EXPECT_NEAR(m_Target->LocalScale().x, 1.9f, 1e-4);
    punch.Complete();
    EXPECT_EQ(m_Target->LocalScale(), Vector3(2));
}

TEST_F(TweenTest, AFailingTweenEndsAndTheOthersGoOn) {
    // With no duration it completes at the first update and throws there. The error must be
    // reported, the kill callback must still run, and the other tween must keep its time.
    const Tween failing = ValueTo(1, 0).OnComplete([] { throw std::runtime_error("broken"); }).OnKill(Note("killed"));
    const Tween healthy = ValueTo(1, 1);
    Tenths(3);
    EXPECT_FALSE(failing);
    EXPECT_NEAR(healthy.Elapsed(), 0.3f, 1e-5);
    EXPECT_THAT(m_Notes, ElementsAre("killed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

} // namespace
