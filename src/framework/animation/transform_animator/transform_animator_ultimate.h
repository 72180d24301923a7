#pragma once

#include "framework/animation/time_controler/time_animator_engine.h"
#include "framework/animation/transform_animator/part_settings.h"
#include "framework/animation/transform_animator/transform_action.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orvalis::Framework::Animation::TransformAnimator {

/// Looping 2D motion of one transform, in three parts: it moves along a shape, turns about z and scales.
///
///     "TransformAnimatorUltimate": {
///       "GlobalTimeSettings": { "Duration": 0.8, "EaseFunction": "Sin" },
///       "Scale": true, "ScaleSettings": { "ScaleRange": [1, 1.1] }
///     }
class TransformAnimatorUltimate final : public Core::UpdateInEditorCore, public TimeControler::IResetTimers {
public:
    using Targets = TransformAction::Targets;

    void Fields(Engine::FieldList& fields) override;

    /// Both act on the controller of each part that is on.
    void Play();
    void Stop();

    /// Does all that enabling does.
    void ResetTimers() override { OnEnable(); }
    bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }
    void ResetScaleTime() { ScaleSettings.TimeSettings.Reset(false, false); }
    /// Puts the target and the shape at the origin, unturned and unscaled, and starts over.
    void SetToDefault();

    bool IsPartOn(Targets part) const;

    /// Drops every listener of this animator and its controllers, and subscribes Actions, the last one first.
    void RegisterActions();
    void ResetAllActions();
    /// Each ignores a listener that it already has.
    void AddActionEnabled(const Engine::Action& action);
    void AddActionOnPlay(const Engine::Action& action);
    /// Listens to the shared controller and to the part's own.
    void AddActionAnimation(Targets part, const Engine::Delegate<TransformAction::TimerEvent>& action);

    /// Its own transform if unset. Once it is destroyed, the parts rest.
    Engine::Ref<Engine::Transform> Target;
    TimeControler::TimeControler GlobalTimeSettings;
    bool Position = false;
    TransformAnimator::PositionSettings PositionSettings;
    bool Rotation = false;
    TransformAnimator::RotationSettings RotationSettings;
    bool Scale = false;
    TransformAnimator::ScaleSettings ScaleSettings;
    std::vector<std::shared_ptr<TransformAction>> Actions;

private:
    void Awake() override;
    void OnEnable() override;
    void OnUpdate() override;

    Settings& SettingsOf(Targets part);
    std::vector<TimeControler::TimeControler*> ControllersInUse();
    /// The value that the part shows in this frame; none while it is off or rests.
    std::optional<float> AdvancePart(Targets part, float sharedValue);
    void TurnTo(float angle) const;
    void MoveTo(Engine::Vector2 point) const;
    void FaceMotion();

    Engine::Event<> m_ActionEnable;
    Engine::Event<> m_ActionOnPlay;
    /// Where the target was when it was last turned along its motion.
    std::optional<Engine::Vector2> m_LastPositionHelper;
};

} // namespace Orvalis::Framework::Animation::TransformAnimator
