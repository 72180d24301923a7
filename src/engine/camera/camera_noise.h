#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Shot;

/// Shakes the VirtualCamera on its object.
class CameraNoise final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Multiplies both amplitudes; 0 holds the camera still.
    float AmplitudeGain() const { return m_AmplitudeGain; }
    void SetAmplitudeGain(float gain) { m_AmplitudeGain = gain; }

    void Disturb(Shot& shot) const;

private:
    float m_AmplitudeGain = 0;
    /// About this many swings a second.
    float m_Frequency = 14;
    Vector3 m_PositionAmplitude{0.12f, 0.12f, 0};
    Vector3 m_RotationAmplitude{0.6f, 0.6f, 1.2f};
};

} // namespace Engine
