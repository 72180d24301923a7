#pragma once

#include "engine/math/curve.h"
#include "framework/animation/time_controler/sequence_t.h"

#include <cstdint>

namespace Orvalis::Framework::Animation::TimeControler {

/// HalfSin and Sin rise to 1 at half time and come back; Digital is 1 for the first half and 0 for the second.
enum class EaseFunctions { Linear, QuaterSin, HalfSin, Sin, OutQuint, OutElastic, InOutCubic, InCubic, Digital };

/// How a play begins. The Once modes go on where they were. The random ones wait a random share of the first delay or,
/// without one, start at a random phase. OnPlay tells a transform animator to wait for its Play.
enum class PlayMode { FromBegin, FromBeginOnce, RandomInTime, RandomInTimeOnce, OnPlay };

/// What is done to a controller's progress around its ease.
struct TimeDimension {
    enum class TimeEndValue { Start, End, Custom };

    /// The number of steps, each eased by itself, and the share of each that is spent holding at its end.
    std::uint32_t TSplit = 1;
    float TSplitPercentDelay = 0;
    /// Applied to the time before it is split into steps.
    Engine::Curve TSplitEaseCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    /// Forward in the first half of the time, backward in the second.
    bool YoyoEmulation = false;
    /// The value at the start and at the end.
    Engine::Vector2 TRange{0, 1};
    /// A phase shift, as a share of the range.
    float TShift = 0;
    /// The value at time 1.
    TimeEndValue TEndValue = TimeEndValue::End;
    float TEndValueCustom = 0;

    void Fields(Engine::FieldList& fields);
};

/// Turns passing time into a shaped value: loops with delays, repeated as a sequence, then eased and reshaped.
/// Until its first reset it runs endless loops without delays.
class TimeControler {
public:
    static constexpr float MINIMAL_DURATION = 1e-4f;

    void Fields(Engine::FieldList& fields);

    /// Advances by `delta` seconds and returns the value. Once it has completed, that is GetT(1).
    float Update(float delta);

    /// Makes the reset that the play mode asks for.
    void ProcessPlay();
    void Play() { ProcessPlay(); }
    /// Starts over with the present settings. `randomDelay` starts the first loop at a random phase.
    void Reset(bool randomFirstDelay, bool randomDelay);
    /// Starts over with no loops, so that it completes in its next update.
    void Stop();

    bool IsCompleted() const { return m_Completed; }
    /// A loop is running, rather than a delay.
    bool IsLoopingProgressing() const { return m_SequenceT.IsProgressing(); }

    /// The value for a progress from 0 to 1.
    float GetT(float t) const;
    static float GetTByFunction(float t, EaseFunctions easeFunction);

    /// The events of the loops.
    Engine::Event<BasicT::ActionTypes>& Action() { return m_SequenceT.GetBasicT().Action; }
    /// Raised once when the whole sequence has completed.
    Engine::Event<> TIMING_COMPETED;
    /// Raised after each reset that ProcessPlay makes.
    Engine::Event<> RESET_FROM_ENABLE;

    /// In seconds: one loop, the wait before the first, and the wait between two.
    float Duration = 1;
    float FirstDelay = 0;
    float Delay = 0;
    /// Per run of the sequence; negative for no end.
    int Loops = -1;
    float SequenceLoopDelay = 0;
    /// The runs after the first, or SequenceT::kEndless.
    int SequenceLoops = 0;
    PlayMode _PlayMode = PlayMode::FromBegin;
    /// Eases by EaseCurve instead of EaseFunction.
    bool CustomEase = false;
    /// Only stored.
    bool OverrideDuration = false;
    Engine::Curve EaseCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    EaseFunctions EaseFunction = EaseFunctions::QuaterSin;
    TimeDimension TDimension;

private:
    void Restart(int loops, bool randomFirstDelay, bool randomDelay);
    float Ease(float t) const;
    float EaseInSteps(float t) const;
    float ToRange(float eased) const;

    SequenceT m_SequenceT;
    bool m_Completed = false;
    /// ProcessPlay has made a reset since the last Reset or Stop.
    bool m_StartTimeSet = false;
};

} // namespace Orvalis::Framework::Animation::TimeControler
