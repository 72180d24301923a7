/*
 * Advances a progress value from 0 past 1, once per loop, with a delay before the first loop and
 * between loops. SetSettings stores the configuration, and Update counts down working copies of it
 * and raises Action at each stage. Listeners run in the middle of an update and may reset the
 * timer there.
 */
#include "framework/animation/time_controler/basic_t.h"

#include "framework/animation/animation_random.h"

namespace Orvalis::Framework::Animation::TimeControler {

void BasicT::SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay,
                         bool randomDelay) {
    m_Loops = loops;
    m_DelayTime = delayTime;
    m_FirstTimeDelay = firstTimeDelay;
    // Comes before the random values, which it would otherwise overwrite.
    Reset(true);
    if (randomFirstTimeDelay)
        m_cFirstTimeDelay = (1 - AnimationRandom().Value()) * firstTimeDelay;
    // m_DefaultT gets the same value, so that Update still recognises the start of a first loop
    // that begins partway.
    if (randomDelay)
        m_t = m_DefaultT = AnimationRandom().Value();
}

void BasicT::Reset(bool resetFirstDelay) {
    m_cTimes = m_Loops;
    m_cDelayTime = m_DelayTime;
    if (resetFirstDelay)
        m_cFirstTimeDelay = m_FirstTimeDelay;
    m_t = m_DefaultT = 0;
    m_ProgressCompleted = m_DispatchLoopStart = m_DispatchLoopCompleted = false;
}

float BasicT::Update(float increment, float deltaTime) {
    // With no loops the timer completes without raising anything.
    if (m_ProgressCompleted || m_Loops == 0) {
        m_ProgressCompleted = true;
        return GetT();
    }

    if (m_cFirstTimeDelay != 0 && m_cFirstTimeDelay == m_FirstTimeDelay)
        Action.Raise(ActionTypes::FirstTimeDelayStart);
    // Keeps falling below zero afterwards, so the first delay is not repeated until Reset(true)
    // restores it.
    m_cFirstTimeDelay -= deltaTime;
    if (m_cFirstTimeDelay > 0)
        return GetT();

    if (m_t > 1)
        UpdateAfterLoop(deltaTime);
    if (!m_DispatchLoopStart && m_t == m_DefaultT) {
        m_DispatchLoopStart = true;
        Action.Raise(ActionTypes::ProgressStart);
    }
    m_t += increment;
    return GetT();
}

void BasicT::UpdateAfterLoop(float deltaTime) {
    m_cDelayTime -= deltaTime;
    if (!m_DispatchLoopCompleted) {
        m_DispatchLoopCompleted = true;
        m_DispatchLoopStart = false;
        // Update adds its increment to this 1, so with a positive increment the next update comes
        // back here and goes on counting down the delay.
        m_t = 1;
        Action.Raise(ActionTypes::ProcessEnd);
        if (m_cTimes == 1) {
            m_ProgressCompleted = true;
            Action.Raise(ActionTypes::ProgressCompleted);
        }
    }

    // A listener that has reset the timer has cleared the flag, and its fresh start must not cost a loop.
    const bool hasMoreLoops = m_cTimes >= 2 || m_cTimes < 0;
    if (m_DispatchLoopCompleted && m_cDelayTime <= 0 && hasMoreLoops) {
        m_t = m_DefaultT = 0;
        // Three loops count 3, 2, 1, and the end at 1 completes the timer. Any negative count
        // becomes or stays -1 and so never runs out.
        m_cTimes = std::max(m_cTimes - 1, -1);
        m_cDelayTime = m_DelayTime;
        m_DispatchLoopCompleted = false;
    }
}

} // namespace Orvalis::Framework::Animation::TimeControler
