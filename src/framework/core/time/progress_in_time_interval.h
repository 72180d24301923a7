#pragma once

namespace Orvalis::Framework::Core {

/// The record of a progress that repeats in intervals.
class ProgressInTimeInterval {
public:
    static constexpr int kUnlimited = -1;

    /// Starts over with the configured counts and delays.
    void Reset(bool resetFirstDelay) {
        m_cTimes = m_times;
        m_cDelayTime = m_delayTime;
        if (resetFirstDelay)
            m_cFirstTimeDelay = m_firstTimeDelay;
        m_progressCompleted = false;
        intervalPortion = 0;
    }

    float intervalPortion = 0;

private:
    bool m_progressCompleted = false;
    int m_times = kUnlimited;
    float m_delayTime = 0;
    float m_firstTimeDelay = 0;

    // What is left of the three above.
    int m_cTimes = kUnlimited;
    float m_cDelayTime = 0;
    float m_cFirstTimeDelay = 0;
};

struct ProgressIntervalWithSequence {
    ProgressInTimeInterval m_timeProgress;
};

} // namespace Orvalis::Framework::Core
