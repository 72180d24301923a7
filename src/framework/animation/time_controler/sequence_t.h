#pragma once

#include "framework/animation/time_controler/basic_t.h"

namespace Orvalis::Framework::Animation::TimeControler {

/// Runs a loop timer again and again, with a delay between the runs. Its first delay is not repeated.
class SequenceT {
public:
    static constexpr int kEndless = -1;

    /// `repeatAnimationSequence` counts the runs after the first.
    void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                     float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);

    /// As BasicT::Update.
    float Update(float increment, float deltaTime);

    /// A sequence that has a delay but no repeats never completes.
    bool IsCompleted() const;
    bool IsProgressing() const { return m_BasicT.IsProgressing(); }
    BasicT& GetBasicT() { return m_BasicT; }

private:
    bool HasMoreRuns() const { return m_cRepeatAnimationSequence > 0 || m_repeatAnimationSequence == kEndless; }

    BasicT m_BasicT;
    int m_repeatAnimationSequence = 0;
    float m_delayOnAnimationSequence = 0;

    /// What is left of each of the two.
    int m_cRepeatAnimationSequence = 0;
    float m_cDelayOnAnimationSequence = 0;
};

} // namespace Orvalis::Framework::Animation::TimeControler
