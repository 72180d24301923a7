/*
 * Advances a shared time controller and the parts' own ones every update, and turns their values
 * into the angle, scale and position of one transform. OnEnable starts the controllers, raises the
 * enable event and then, depending on the shared play mode, either stops again or applies a first
 * frame. A part follows the shared value unless its AdvancedTiming is on, in which case its own
 * controller drives it. Actions subscribe to the events raised here and by the controllers, so
 * they can react to a start or a loop.
 */
#include "framework/animation/transform_animator/transform_animator_ultimate.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/core/math/math_helper.h"

#include <array>
#include <cmath>
#include <ranges>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Framework::Animation::TransformAnimator {
namespace {

using Targets = TransformAction::Targets;
using MoveModes = PositionSettings::MoveModes;

constexpr std::array kParts = {Targets::Rotation, Targets::Position, Targets::Scale};

template <class... Args>
void AddOnce(Event<Args...>& event, const Delegate<Args...>& listener) {
    if (!TransformAction::IsActionRegistred(event, listener))
        event.Add(listener);
}

} // namespace

void TransformAnimatorUltimate::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("Target", Target);
    fields.Add("GlobalTimeSettings", GlobalTimeSettings);
    fields.Add("Position", Position);
    fields.Add("PositionSettings", PositionSettings);
    fields.Add("Rotation", Rotation);
    fields.Add("RotationSettings", RotationSettings);
    fields.Add("Scale", Scale);
    fields.Add("ScaleSettings", ScaleSettings);
    fields.Add("Actions", Actions);
}

void TransformAnimatorUltimate::Play() {
    const auto controllers = ControllersInUse();
    for (auto* controller : controllers)
        controller->ProcessPlay();
    // With every part off the list is empty, and the play event is not raised.
    if (!controllers.empty())
        m_ActionOnPlay.Raise();
}

void TransformAnimatorUltimate::Stop() {
    for (auto* controller : ControllersInUse())
        controller->Stop();
}

void TransformAnimatorUltimate::SetToDefault() {
    Target->SetLocalPosition(Vector3(0));
    Target->SetLocalEulerAngles(Vector3(0));
    Target->SetLocalScale(Vector3(1));
    // Reset before OnEnable, which may move the target along the shape at once.
    PositionSettings.StartPosition = Vector2(0);
    OnEnable();
}

bool TransformAnimatorUltimate::IsPartOn(Targets part) const {
    if (part == Targets::Position)
        return Position;
    return part == Targets::Rotation ? Rotation : Scale;
}

void TransformAnimatorUltimate::RegisterActions() {
    // Clearing first also unsubscribes actions that have since been taken out of Actions.
    ResetAllActions();
    for (const Ref<TransformAction> action : Actions | std::views::reverse)
        action->RegisterAnimator(this);
}

void TransformAnimatorUltimate::ResetAllActions() {
    m_ActionEnable.Clear();
    m_ActionOnPlay.Clear();
    GlobalTimeSettings.Action().Clear();
    for (const Targets part : kParts)
        SettingsOf(part).TimeSettings.Action().Clear();
}

void TransformAnimatorUltimate::AddActionEnabled(const Action& action) {
    AddOnce(m_ActionEnable, action);
}

void TransformAnimatorUltimate::AddActionOnPlay(const Action& action) {
    AddOnce(m_ActionOnPlay, action);
}

// A delegate added for both Position and Scale is held once by the shared event and once by each
// part's own, so one shared event does not call it twice.
void TransformAnimatorUltimate::AddActionAnimation(Targets part, const Delegate<TransformAction::TimerEvent>& action) {
    AddOnce(GlobalTimeSettings.Action(), action);
    AddOnce(SettingsOf(part).TimeSettings.Action(), action);
}

void TransformAnimatorUltimate::Awake() {
    if (!Target)
        Target = GetTransform();
    RegisterActions();
}

void TransformAnimatorUltimate::OnEnable() {
    // Another animator's action can start this one before it has woken.
    if (!Target)
        Target = GetTransform();

    UpdateInEditorCore::OnEnable();
    for (const Targets part : kParts)
        SettingsOf(part).Init(this);
    GlobalTimeSettings.ProcessPlay();
    PositionSettings.TimeSettings.ProcessPlay();
    ScaleSettings.TimeSettings.ProcessPlay();
    RotationSettings.TimeSettings.ProcessPlay();
    m_ActionEnable.Raise();

    // Outside OnPlay the first frame is applied here, so the target does not wait for the next
    // update to take its pose.
    if (GlobalTimeSettings._PlayMode == TimeControler::PlayMode::OnPlay)
        Stop();
    else
        OnUpdate();
}

void TransformAnimatorUltimate::OnUpdate() {
    // Advanced once per update, before the parts, so that all parts on shared timing show the same
    // moment.
    const float shared = GlobalTimeSettings.Update(GetDeltaTime());
    if (!Target)
        return;

    // The order matters: Position comes last because FaceMotion may replace the angle set here and
    // flip the sign of the scale set below.
    if (const auto value = AdvancePart(Targets::Rotation, shared))
        TurnTo(RotationSettings.AngleAt(*value));
    if (const auto value = AdvancePart(Targets::Scale, shared))
        Target->SetLocalScale(ScaleSettings.ScaleAt(*value, Target->LocalScale()));

    const auto value = AdvancePart(Targets::Position, shared);
    // Taken before MoveTo, so the first heading is measured from where the target stood. It also
    // guarantees FaceMotion a value, since a position value exists only while Position is on.
    if (Position && !m_LastPositionHelper)
        m_LastPositionHelper = Target->LocalPosition();
    if (!value)
        return;
    MoveTo(PositionSettings.PointAt(*value));
    if (PositionSettings._RotationByDirection)
        FaceMotion();
}

Settings& TransformAnimatorUltimate::SettingsOf(Targets part) {
    if (part == Targets::Position)
        return PositionSettings;
    if (part == Targets::Rotation)
        return RotationSettings;
    return ScaleSettings;
}

std::vector<TimeControler::TimeControler*> TransformAnimatorUltimate::ControllersInUse() {
    std::vector<TimeControler::TimeControler*> controllers;
    for (const Targets part : kParts) {
        Settings& settings = SettingsOf(part);
        // The shared controller is listed once for each part that uses it: with all three parts on
        // and AdvancedTiming set for Scale alone, the list holds it twice, then Scale's own.
        if (IsPartOn(part))
            controllers.push_back(settings.AdvancedTiming ? &settings.TimeSettings : &GlobalTimeSettings);
    }
    return controllers;
}

std::optional<float> TransformAnimatorUltimate::AdvancePart(Targets part, float sharedValue) {
    if (!IsPartOn(part))
        return std::nullopt;
    Settings& settings = SettingsOf(part);
    if (!settings.AdvancedTiming)
        return sharedValue;
    // The update must come before the question whether the loop is progressing, which then
    // concerns this frame. A resting part yields nothing, so its last pose stays.
    const float value = settings.TimeSettings.Update(GetDeltaTime());
    return settings.TimeSettings.IsLoopingProgressing() ? std::optional(value) : std::nullopt;
}

void TransformAnimatorUltimate::TurnTo(float angle) const {
    if (RotationSettings.UseLocalSpace)
        Target->SetLocalEulerAngles({0, 0, angle});
    else
        Target->SetEulerAngles({0, 0, angle});
}

void TransformAnimatorUltimate::MoveTo(Vector2 point) const {
    const MoveModes mode = PositionSettings.MoveMode;
    if (mode == MoveModes::Off)
        return;
    // From (2, 3) towards (5, 7), mode X gives (5, 3) and mode Y gives (2, 7). Local z becomes 0
    // in both.
    const Vector3 current = Target->LocalPosition();
    Target->SetLocalPosition(
        {mode == MoveModes::Y ? current.x : point.x, mode == MoveModes::X ? current.y : point.y, 0});
}

void TransformAnimatorUltimate::FaceMotion() {
    const auto& turning = PositionSettings.RotationSetting;
    const Vector2 position = Target->LocalPosition();
    // The remembered point stays put on this return, so small steps add up: with a MinimalDistance
    // of 0.1 and straight steps of 0.04, the target turns on the third.
    if (glm::distance(*m_LastPositionHelper, position) < turning.MinimalDistance)
        return;

    const Quaternion heading = MathHelper::RotationFromVectors(*m_LastPositionHelper, position, 0);
    Target->SetRotation(heading);
    if (turning.FlipScaleY) {
        Vector3 scale = Target->LocalScale();
        // heading.z is a quaternion component, used for its sign alone. Taking the absolute value
        // first keeps the flip from toggling every frame: a y scale of 1.1 or -1.1 becomes -1.1
        // when heading.z is positive and InverseFlip is off.
        scale.y = (heading.z > 0) != turning.InverseFlip ? -std::abs(scale.y) : std::abs(scale.y);
        Target->SetLocalScale(scale);
    }
    m_LastPositionHelper = position;
}

} // namespace Orvalis::Framework::Animation::TransformAnimator
