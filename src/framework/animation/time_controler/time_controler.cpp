/*
 * Turns elapsed time into a shaped value. Update scales the seconds by Duration, lets the sequence
 * timer count loops and delays, and sends the progress through GetT, which handles the end value,
 * splits off the returning half, eases whole or in steps, and maps the result to the range. A
 * restart hands the current settings to the timer, so a change to Loops or a delay waits for the
 * next one, while Duration and the shaping are read on every use.
 */
#include "framework/animation/time_controler/time_controler.h"

#include "engine/serialization/codecs.h"
#include "framework/core/math/math_helper.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Framework::Animation::TimeControler {
namespace {

constexpr float kTolerance = 1e-5f;

float Fourth(float value) {
    return value * value * value * value;
}

} // namespace

void TimeDimension::Fields(FieldList& fields) {
    fields.Add("TSplit", TSplit);
    fields.Add("TSplitPercentDelay", TSplitPercentDelay);
    fields.Add("TSplitEaseCurve", TSplitEaseCurve);
    fields.Add("YoyoEmulation", YoyoEmulation);
    fields.Add("TRange", TRange);
    fields.Add("TShift", TShift);
    fields.Add("TEndValue", TEndValue);
    fields.Add("TEndValueCustom", TEndValueCustom);
}

void TimeControler::Fields(FieldList& fields) {
    fields.Add("Duration", Duration);
    fields.Add("FirstDelay", FirstDelay);
    fields.Add("Delay", Delay);
    fields.Add("Loops", Loops);
    fields.Add("SequenceLoopDelay", SequenceLoopDelay);
    fields.Add("SequenceLoops", SequenceLoops);
    fields.Add("_PlayMode", _PlayMode);
    fields.Add("CustomEase", CustomEase);
    fields.Add("OverrideDuration", OverrideDuration);
    fields.Add("EaseCurve", EaseCurve);
    fields.Add("EaseFunction", EaseFunction);
    fields.Add("TDimension", TDimension);
}

float TimeControler::Update(float delta) {
    Duration = std::max(Duration, MINIMAL_DURATION);
    // The timer takes loops as shares and delays in seconds, hence both arguments: with a Duration
    // of 2, half a second is 0.25 of a loop.
    const float progress = m_SequenceT.Update(delta / Duration, delta);
    if (m_Completed)
        return GetT(1);

    const float value = GetT(progress);
    // Set before the event, so that a listener can start the controller again.
    m_Completed = m_SequenceT.IsCompleted();
    if (m_Completed)
        TIMING_COMPETED.Raise();
    return value;
}

void TimeControler::ProcessPlay() {
    const bool isOnce = _PlayMode == PlayMode::FromBeginOnce || _PlayMode == PlayMode::RandomInTimeOnce;
    if (isOnce && m_StartTimeSet)
        return;

    const bool isRandom = _PlayMode == PlayMode::RandomInTime || _PlayMode == PlayMode::RandomInTimeOnce;
    Reset(isRandom && FirstDelay != 0, isRandom && FirstDelay == 0);
    // Comes after the reset, because Restart clears the flag. A Once mode then ignores further
    // calls until Reset or Stop.
    m_StartTimeSet = true;
    RESET_FROM_ENABLE.Raise();
}

void TimeControler::Reset(bool randomFirstDelay, bool randomDelay) {
    Restart(Loops, randomFirstDelay, randomDelay);
}

void TimeControler::Stop() {
    // Leaves the Loops field alone, so a later Reset plays the full count again.
    Restart(0, false, false);
}

void TimeControler::Restart(int loops, bool randomFirstDelay, bool randomDelay) {
    m_StartTimeSet = false;
    m_Completed = false;
    m_SequenceT.SetSettings(loops, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, randomFirstDelay, randomDelay);
}

float TimeControler::GetT(float t) const {
    const bool hasSteps = TDimension.TSplit > 1;
    const float time = hasSteps ? TDimension.TSplitEaseCurve.Evaluate(t) : t;
    if (MathHelper::EqualsInTolerance(time, 1, kTolerance)) {
        if (TDimension.TEndValue == TimeDimension::TimeEndValue::Custom)
            return TDimension.TEndValueCustom;
        if (TDimension.TEndValue == TimeDimension::TimeEndValue::Start && TDimension.TShift == 0)
            return TDimension.TRange.x;
    }

    // Doubled time covers both ways: 0.9 gives 1.8, which is past 1, so the phase is 0.8 and a
    // linear ease returns 1 - 0.8 = 0.2.
    const float halves = TDimension.YoyoEmulation ? 2 * time : time;
    const bool isReturning = TDimension.YoyoEmulation && halves > 1;
    const float phase = isReturning ? MathHelper::Modulo(halves, 1) : halves;
    const float eased = hasSteps ? EaseInSteps(phase) : Ease(phase);
    return ToRange(isReturning ? 1 - eased : eased);
}

float TimeControler::Ease(float t) const {
    return CustomEase ? EaseCurve.Evaluate(t) : GetTByFunction(t, EaseFunction);
}

float TimeControler::EaseInSteps(float t) const {
    const float stepLength = 1.0f / static_cast<float>(TDimension.TSplit);
    const float moving =
        MathHelper::GetDistribution(TDimension.TSplit, TDimension.TSplitPercentDelay).ProgressDistribution;
    // The tolerance counts a border to the step that ends there: 0.5 in 4 steps gives 1.99996, so
    // 1 step is done. At t = 0 the quotient is just below 0, which trunc takes to 0 where floor
    // would give -1.
    const float stepsDone = std::trunc((t - kTolerance) / stepLength);
    // Steps that only hold have no moving time to divide by.
    const float withinStep = moving > 0 ? std::min(MathHelper::Modulo(t, stepLength) / moving, 1.0f) : 1;
    // For t = 0.6 in 4 steps with a moving time of 0.2, 2 steps are done and 0.1 / 0.2 = 0.5 of
    // the third, so a linear ease gives 0.5 + 0.25 * 0.5 = 0.625.
    return stepLength * stepsDone + stepLength * Ease(withinStep);
}

float TimeControler::ToRange(float eased) const {
    const Vector2 range = TDimension.TRange;
    if (TDimension.TShift == 0)
        return LerpUnclamped(range.x, range.y, eased);

    // The shift wraps round within the range: from 0 to 1 with a shift of 0.25, an eased 0.9
    // becomes 1.15 and so 0.15.
    const float span = std::abs(range.x - range.y);
    const float value = std::min(range.x, range.y) + MathHelper::Modulo(eased * span + TDimension.TShift * span, span);
    return range.x > range.y ? 1 - value : value;
}

float TimeControler::GetTByFunction(float t, EaseFunctions easeFunction) {
    // The rounded constants and the fourth powers of InOutCubic are part of how these eases are defined.
    t = Clamp01(t);
    switch (easeFunction) {
    case EaseFunctions::Linear:
        return t;
    case EaseFunctions::QuaterSin:
        return std::sin(t * 1.57079f);
    case EaseFunctions::HalfSin:
        return std::sin(t * 3.1415f);
    case EaseFunctions::Sin:
        return (std::cos(std::fmod(t + 0.5f, 1.0f) * 6.283f) + 1) * 0.5f;
    case EaseFunctions::OutQuint:
        return Fourth(t - 1) * (t - 1) + 1;
    case EaseFunctions::OutElastic:
        // Overshoots before it settles: t = 0.175 gives about 1.3, which a clamped interpolation
        // in ToRange would cut off.
        return std::exp2(-10 * t) * std::sin((t - 0.0875f) * 6.2831855f / 0.35f) + 1;
    case EaseFunctions::InOutCubic:
        return t < 0.5f ? 8 * Fourth(t) : 1 - 8 * Fourth(t - 1);
    case EaseFunctions::InCubic:
        return t * t * t;
    case EaseFunctions::Digital:
        break;
    }
    return t < 0.5f ? 1 : 0;
}

} // namespace Orvalis::Framework::Animation::TimeControler
