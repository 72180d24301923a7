#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/cameras/shake_parameters.h"

namespace Engine {
class CameraBrain;
class CameraNoise;
class VirtualCamera;
} // namespace Engine

namespace Gameplay {

/// Turns the requests on the CAMERA_SHAKE channel into noise of whichever virtual camera is active. Shakes add up.
class CameraShakeController final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void FindActiveCamera();
    void OnShake(const ShakeParameters& parameters, ShakeType type);
    void Punch(const ShakeParameters& parameters);
    Engine::Task<> Earthquake(ShakeParameters parameters);

    Engine::Ref<Engine::CameraBrain> m_CameraBrain;

    Engine::Ref<Engine::VirtualCamera> m_ActiveCamera;
    /// False for a camera without noise.
    Engine::Ref<Engine::CameraNoise> m_ShakeDriver;
    /// What the punches have added in this frame, and what the earthquakes hold.
    float m_ShakeValue = 0;
    float m_ConstantShakeValue = 0;
    unsigned m_FramesShown = 0;
};

} // namespace Gameplay
