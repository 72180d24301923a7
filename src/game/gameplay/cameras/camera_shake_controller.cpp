/*
 * Shakes whichever virtual camera is active by setting the gain of its noise. Shake messages feed
 * two sums: punches fade and are summed anew for each frame, while earthquakes hold a constant
 * power until their time is up. `LateUpdate` applies both sums to the active camera.
 */
#include "game/gameplay/cameras/camera_shake_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/core/waits.h"
#include "engine/tween/tweens.h"
#include "game/channel_id.h"

#include <cmath>
#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void CameraShakeController::Fields(FieldList& fields) {
    fields.Add("m_CameraBrain", m_CameraBrain);
}

void CameraShakeController::Start() {
    Messages::Subscribe(ChannelId::Gameplay::CAMERA_SHAKE, {this, &CameraShakeController::OnShake});
    FindActiveCamera();
}

void CameraShakeController::LateUpdate() {
    FindActiveCamera();
    if (m_ShakeDriver)
        m_ShakeDriver->SetAmplitudeGain(m_ShakeValue + m_ConstantShakeValue);
    // Each running punch adds its current power again for the next frame; without the reset the
    // shake would pile up.
    m_ShakeValue = 0;
    ++m_FramesShown;
}

void CameraShakeController::OnDestroy() {
    Messages::Unsubscribe(ChannelId::Gameplay::CAMERA_SHAKE, {this, &CameraShakeController::OnShake});
}

void CameraShakeController::FindActiveCamera() {
    const Ref<VirtualCamera> active = m_CameraBrain->ActiveVirtualCamera();
    // The noise is looked up only when the camera changes. Without a camera there is no driver,
    // and `LateUpdate` skips the gain.
    if (std::exchange(m_ActiveCamera, active) != active)
        m_ShakeDriver = active ? active->GetComponent<CameraNoise>() : nullptr;
}

void CameraShakeController::OnShake(const ShakeParameters& parameters, ShakeType type) {
    if (type == ShakeType::Punch)
        Punch(parameters);
    else if (type == ShakeType::Earthquake)
        Earthquake(parameters).Forget();
}

void CameraShakeController::Punch(const ShakeParameters& parameters) {
    m_ShakeValue += parameters.Power;
    // Until the next `LateUpdate` the power added above still counts, so a tween step in that time
    // adds nothing; a punch of 2 would otherwise show as up to 4.
    Tweens::FromTo(this, parameters.Power, 0.0f, parameters.Duration, [this, firstFrame = m_FramesShown](float power) {
        // The first frame already has the full power.
        if (m_FramesShown != firstFrame)
            m_ShakeValue += power;
    });
}

// Takes the parameters by value, as the caller's may be gone when the wait ends. Earthquakes that
// overlap add up, and each takes back only its own power.
Task<> CameraShakeController::Earthquake(ShakeParameters parameters) {
    m_ConstantShakeValue += parameters.Power;
    // Only whole seconds count: 2.7 waits for 2, and anything below 1 does not wait.
    if (const float seconds = std::trunc(parameters.Duration); seconds > 0)
        co_await DelayRealtime(seconds);
    m_ConstantShakeValue -= parameters.Power;
}

} // namespace Gameplay
