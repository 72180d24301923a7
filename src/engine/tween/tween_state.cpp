/*
 * Plays a single tween or a tree of steps. Each frame adds scaled time, Reach turns the total into
 * a loop and a place within it, and ShowLoop writes the eased value or passes the time on to the
 * steps. A sequence drives its steps through the same Reach, with their start subtracted.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Detail {

TweenState::TweenState(Ref<Object> target, float duration, std::function<Tween::Writer()> begin)
    : m_Target(std::move(target)), m_Duration(std::max(0.0f, duration)), m_Begin(std::move(begin)) {}

void TweenState::Append(std::shared_ptr<TweenState> step) {
    // With Loops at -1, TotalDuration would be the delay minus one duration, which gives no usable
    // place for the next step.
    if (step->Loops == Tween::kForever || step->m_IsStep)
        throw std::logic_error("A sequence takes no endless tween, and none that is already in a sequence");
    step->m_IsStep = true;
    m_Steps.push_back({m_Duration, step});
    // The length is read now, so a delay or loop count set on the step later does not move the
    // steps behind it.
    m_Duration += step->TotalDuration();
}

void TweenState::Join(std::shared_ptr<TweenState> step) {
    const float end = m_Duration;
    // Moves the end back to the last step's start, so that Append places the new step there. If
    // the last step runs from 2 to 5 and the new one takes 1 second, Append leaves 3 and the
    // maximum restores 5.
    m_Duration = m_Steps.empty() ? 0 : m_Steps.back().Start;
    Append(std::move(step));
    m_Duration = std::max(m_Duration, end);
}

void TweenState::AdvanceFrame() {
    if (!IsPaused)
        m_Time += (IsUnscaled ? Time::UnscaledDelta() : Time::Delta()) * TimeScale;
    // A paused tween whose target is gone must still get to Reach, which ends it.
    if (!IsPaused || !m_Target)
        Reach(m_Time);
}

void TweenState::Complete() {
    if (!m_Target)
        Kill();
    else if (m_Phase == Phase::Playing)
        Finish();
}

void TweenState::Kill() {
    // The phase changes before any callback runs, so a Kill from within one returns here.
    if (std::exchange(m_Phase, Phase::Ended) == Phase::Ended)
        return;
    for (const Step& step : m_Steps)
        step.State->Kill();
    // A callback may hold a handle of this very tween, and must not keep it for ever.
    Completed.Clear();
    std::exchange(Killed, {}).Raise();
}

void TweenState::Reach(double time) {
    if (!m_Target || (Loops != Tween::kForever && time >= TotalDuration()))
        return Complete();
    if (m_Phase != Phase::Playing || time < Delay)
        return;

    const double played = time - Delay;
    const int loop = m_Duration > 0 ? FloorToInt(played / m_Duration) : 0;
    // Shows the end of the old loop before the next begins, so its final value and its steps'
    // callbacks are not lost. With a delay of 1, a duration of 2 and 3 loops, time 5.5 has played
    // 4.5: loop 2, 0.5 into it. The second test stops rounding just before the end from starting a
    // loop too many.
    if (loop > m_Loop && loop != Loops) {
        ShowLoop(m_Duration);
        RewindSteps();
        m_Loop = loop;
    }
    ShowLoop(static_cast<float>(played - static_cast<double>(m_Loop) * m_Duration));
}

void TweenState::Finish() {
    // Set before anything is shown, so that a callback calling Complete does not finish the tween
    // twice.
    m_Phase = Phase::Complete;
    ShowLoop(m_Duration);
    // ShowLoop runs callbacks, and one of them may have killed this tween.
    if (IsAlive())
        Completed.Raise();
    if (!m_IsStep)
        Kill();
}

void TweenState::ShowLoop(float time) {
    const bool isAtEnd = time >= m_Duration;
    m_LoopTime = std::min(time, m_Duration);

    // By index and by value, since a callback may append to this sequence.
    for (std::size_t i = 0; i < m_Steps.size() && IsAlive(); ++i) {
        const Step step = m_Steps[i];
        if (isAtEnd)
            step.State->Complete();
        else if (time >= step.Start)
            step.State->Reach(time - step.Start);
    }

    if (!m_Begin || !IsAlive())
        return;
    // The writer is kept through later loops, so they all start from the value read here.
    if (!m_Write)
        m_Write = m_Begin();
    // A duration of 0 always counts as the end, so it never gets to the division.
    const float t = isAtEnd ? 1 : time / m_Duration;
    m_Write(EasingCurve.IsEmpty() ? ApplyEase(Easing, t) : EasingCurve.Evaluate(t));
}

void TweenState::RewindSteps() {
    for (const Step& step : m_Steps) {
        // A step that was killed stays out of all later loops.
        if (step.State->m_Phase == Phase::Ended)
            continue;
        step.State->m_Phase = Phase::Playing;
        step.State->m_Loop = 0;
        step.State->RewindSteps();
    }
}

} // namespace Engine::Detail
