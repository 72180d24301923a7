#pragma once

#include "engine/animation/animator_controller.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Animator;

/// One Animator's progress through one layer of its controller, which must outlive every call.
///
/// A transition fades from the pose that the layer last showed, so nothing jumps however early it is interrupted.
class AnimatorLayer {
public:
    explicit AnimatorLayer(const AnimatorController::Layer& definition);

    /// Leaves the current state without a word; the next Begin starts afresh.
    void Reset();
    /// Enters the first state, unless it is in one.
    void Begin(Animator& animator, std::span<const float> parameters);
    /// Takes the first transition that is open to the trigger or, given kNone, that needs no trigger.
    void Follow(int trigger, Animator& animator, std::span<const float> parameters);
    void Advance(float seconds, Animator& animator);

    /// Lays the current clip over the pose.
    void Sample(std::span<JointPose> pose) const;
    /// Blends that pose in, and remembers the result.
    void Fade(std::span<JointPose> pose);

    std::string StateName() const;
    Ref<Object> FindBehaviour(ObjectFilter accepts) const;

private:
    bool IsOpen(const AnimatorController::Transition& transition, std::span<const float> parameters) const;
    void Enter(int state, Animator& animator, std::span<const float> parameters);
    /// A state without a clip is over at once.
    float NormalizedTime() const { return m_Motion ? m_Time / m_Motion->Clip->Length() : 1; }

    const AnimatorController::Layer* m_Definition;
    /// By state.
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> m_Behaviours;

    int m_State = AnimatorController::kNone;
    const AnimatorController::Motion* m_Motion = nullptr;
    float m_Time = 0;

    /// Both by the layer's joints, and empty until a pose was shown.
    std::vector<JointPose> m_Shown;
    std::vector<JointPose> m_FadeFrom;
    float m_FadeSeconds = 0;
    float m_FadeAge = 0;
};

} // namespace Engine
