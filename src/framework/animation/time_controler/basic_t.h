#pragma once

#include "engine/core/event.h"

#include <algorithm>

namespace Orvalis::Framework::Animation::TimeControler {

/// The loop timer: a first delay, then loops from 0 to 1 with a delay between them.
class BasicT {
public:
    /// In order: FirstTimeDelayStart (not for a random delay), ProgressStart and ProcessEnd for each loop, and
    /// ProgressCompleted. A loop's end is noticed in the update after the one in which its time ran out.
    enum class ActionTypes { FirstTimeDelayStart, ProgressStart, ProcessEnd, ProgressCompleted };

    /// Negative `loops` never end. `randomDelay` starts the first loop at a random phase.
    void SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);

    /// `increment` is the share of a loop that passes in `deltaTime` seconds. Returns GetT().
    float Update(float increment, float deltaTime);

    /// The loop's progress; 1 during the delay that follows it.
    float GetT() const { return std::min(m_t, 1.0f); }
    /// A loop is running, rather than a delay.
    bool IsProgressing() const { return m_DispatchLoopStart && m_t != m_DefaultT; }
    bool IsCompleted() const { return m_ProgressCompleted; }

    Engine::Event<ActionTypes> Action;

private:
    void UpdateAfterLoop(float deltaTime);

    int m_Loops = -1;
    float m_DelayTime = 0;
    float m_FirstTimeDelay = 0;

    /// What is left of each of the three.
    int m_cTimes = -1;
    float m_cDelayTime = 0;
    float m_cFirstTimeDelay = 0;

    /// The progress, which runs on past 1, and the value at which this loop began.
    float m_t = 0;
    float m_DefaultT = 0;
    bool m_ProgressCompleted = false;
    bool m_DispatchLoopStart = false;
    bool m_DispatchLoopCompleted = false;
};

} // namespace Orvalis::Framework::Animation::TimeControler
