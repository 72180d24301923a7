#include "engine/camera/camera_noise.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/math/noise.h"
#include "engine/serialization/codecs.h"

namespace Engine {
namespace {

/// Rows of the noise field far enough apart to be unrelated, and off its grid, where it is flat.
constexpr float kRowSpacing = 7.31f;
/// The noise is read in a loop this long, so that its argument keeps its precision.
constexpr double kPeriod = 256;

/// Three unrelated values from -1 to 1.
Vector3 Wobble(float time, int firstRow) {
    Vector3 wobble;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        wobble[axis] = 2 * PerlinNoise(time, (firstRow + axis) * kRowSpacing) - 1;
    return wobble;
}

} // namespace

void CameraNoise::Fields(FieldList& fields) {
    fields.Add("amplitudeGain", m_AmplitudeGain);
    fields.Add("frequency", m_Frequency);
    fields.Add("positionAmplitude", m_PositionAmplitude);
    fields.Add("rotationAmplitude", m_RotationAmplitude);
}

void CameraNoise::Disturb(Shot& shot) const {
    const auto time = static_cast<float>(std::fmod(Time::Now() * m_Frequency, kPeriod));
    const Vector3 shift = Wobble(time, 1) * m_PositionAmplitude * m_AmplitudeGain;
    shot.Position += shift;
    shot.Aim += shift;
    shot.Shake += Wobble(time, 4) * m_RotationAmplitude * m_AmplitudeGain;
}

} // namespace Engine
