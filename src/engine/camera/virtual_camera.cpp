#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_roster.h"
#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {
namespace {

/// A target that goes farther than this in one frame was put there, and is not trailed.
constexpr float kJumpDistance = 20;
/// How far ahead a camera aims that looks at nothing.
constexpr float kFreeAimDistance = 10;

/// The exact lag behind a goal that moves evenly by `travel`, so that the framing is the same at any frame rate.
float NextLag(float lag, float travel, float damping, float seconds) {
    if (damping <= 0)
        return 0;
    if (seconds <= 0)
        return lag + travel;
    const float settledLag = travel / seconds * damping;
    return LerpUnclamped(lag, settledLag, -std::expm1(-seconds / damping));
}

} // namespace

void VirtualCamera::Tracker::Fields(FieldList& fields) {
    fields.Add("target", Target);
    fields.Add("offset", Offset);
    fields.Add("weight", Weight);
    fields.Add("damping", Damping);
}

void VirtualCamera::Tracker::Retarget(Ref<Transform> target) {
    Target = std::move(target);
    LastGoal.reset();
}

Vector3 VirtualCamera::Tracker::Advance(float seconds) {
    const Vector3 goal = Target->Position() * Weight + Offset;
    const bool trails = LastGoal && glm::distance(goal, *LastGoal) < kJumpDistance;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        Lag[axis] = trails ? NextLag(Lag[axis], goal[axis] - (*LastGoal)[axis], Damping[axis], seconds) : 0;
    LastGoal = goal;
    return goal - Lag;
}

void VirtualCamera::Fields(FieldList& fields) {
    fields.Add("priority", m_Priority);
    fields.Add("fieldOfView", m_FieldOfView);
    fields.Add("follow", m_Follow);
    fields.Add("lookAt", m_LookAt);
}

const Shot& VirtualCamera::CurrentShot() {
    if (m_ShotFrame == Time::Frame())
        return m_Shot;
    if (m_ShotFrame != Time::Frame() - 1) {
        m_Follow.LastGoal.reset();
        m_LookAt.LastGoal.reset();
    }
    m_ShotFrame = Time::Frame();

    const Transform& own = *GetTransform();
    const Vector3 position = m_Follow.Target ? m_Follow.Advance(Time::Delta()) : own.Position();
    const Vector3 aim = m_LookAt.Target ? m_LookAt.Advance(Time::Delta()) : position + own.Forward() * kFreeAimDistance;
    m_Shot = {position, aim, m_FieldOfView};
    if (const auto noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled())
        noise->Disturb(m_Shot);
    return m_Shot;
}

void VirtualCamera::OnEnable() {
    Global<CameraRoster>().Cameras.Add(this);
}

void VirtualCamera::OnDisable() {
    Global<CameraRoster>().Cameras.Remove(this);
}

} // namespace Engine
