#pragma once

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace Engine::Detail {

/// What a Tween handle stands for: a value to write, or the steps of a sequence. Its time only moves forward.
class TweenState {
public:
    TweenState(Ref<Object> target, float duration, std::function<Tween::Writer()> begin);

    const Ref<Object>& Target() const { return m_Target; }
    bool IsAlive() const { return m_Phase != Phase::Ended && m_Target; }
    /// Whether the frame loop moves it, rather than a sequence or nobody.
    bool RunsByItself() const { return m_Phase != Phase::Ended && !m_IsStep; }
    float Elapsed() const { return m_LoopTime; }

    void Append(std::shared_ptr<TweenState> step);
    void Join(std::shared_ptr<TweenState> step);

    void AdvanceFrame();
    void Complete();
    void Kill();

    Ease Easing = Ease::OutQuad;
    /// Holds over Easing unless it is empty.
    Curve EasingCurve;
    float Delay = 0;
    int Loops = 1;
    float TimeScale = 1;
    bool IsUnscaled = false;
    bool IsPaused = false;
    Event<> Completed;
    Event<> Killed;

private:
    /// A step stays Complete until its sequence loops or ends.
    enum class Phase { Playing, Complete, Ended };

    struct Step {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    float TotalDuration() const { return Delay + m_Duration * Loops; }
    /// `time` counts from the start of the delay.
    void Reach(double time);
    void Finish();
    void ShowLoop(float time);
    void RewindSteps();

    Ref<Object> m_Target;
    float m_Duration;
    std::function<Tween::Writer()> m_Begin;
    Tween::Writer m_Write;
    std::vector<Step> m_Steps;

    Phase m_Phase = Phase::Playing;
    bool m_IsStep = false;
    double m_Time = 0;
    int m_Loop = 0;
    float m_LoopTime = 0;
};

} // namespace Engine::Detail
