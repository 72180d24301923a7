/*
 * Plays the loop timer several times over. Each update gives its time to the run under way; once
 * that run has completed, the same time counts down the pause, and at the end of the pause the
 * timer is reset without its first delay.
 */
#include "framework/animation/time_controler/sequence_t.h"

#include <algorithm>

namespace Orvalis::Framework::Animation::TimeControler {

void SequenceT::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                            float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay) {
    m_repeatAnimationSequence = repeatAnimationSequence;
    m_delayOnAnimationSequence = delayOnAnimationSequence;
    Reset(true);
    m_BasicT.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation, randomFirstTimeDelay, randomDelay);
}

void SequenceT::Reset(bool resetFirstDelay) {
    m_BasicT.Reset(resetFirstDelay);
    m_cRepeatAnimationSequence = m_repeatAnimationSequence;
    m_cDelayOnAnimationSequence = m_delayOnAnimationSequence;
}

float SequenceT::Update(float increment, float deltaTime) {
    if (!m_BasicT.IsCompleted())
        m_BasicT.Update(increment, deltaTime);

    if (m_BasicT.IsCompleted() && HasMoreRuns()) {
        m_cDelayOnAnimationSequence -= deltaTime;
        if (m_cDelayOnAnimationSequence <= 0) {
            m_cRepeatAnimationSequence = std::max(m_cRepeatAnimationSequence - 1, 0);
            // Set to 0 after the last pause, since IsCompleted wants no delay left. With 2 repeats
            // and a pause of 1, the repeats go 2, 1, 0 and this is set to 1, then 0.
            m_cDelayOnAnimationSequence = HasMoreRuns() ? m_delayOnAnimationSequence : 0;
            m_BasicT.Reset(false);
        }
    }
    return m_BasicT.GetT();
}

bool SequenceT::IsCompleted() const {
    return m_BasicT.IsCompleted() && !HasMoreRuns() && m_cDelayOnAnimationSequence <= 0;
}

} // namespace Orvalis::Framework::Animation::TimeControler
