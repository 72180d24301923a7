/*
 * Turns run states into a smoothly changing time scale: a state change only sets the target, and
 * each update moves the current scale towards it and passes it to `TimeScaler`.
 */
#include "game/gameplay/cameras/bullet_time_manager.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"
#include "framework/core/time/time_scaler.h"

#include <cmath>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

namespace {
constexpr float kSlowMotionScale = 0.5f;
}

void BulletTimeManager::Fields(FieldList& fields) {
    fields.Add("m_LerpPower", m_LerpPower);
    fields.Add("m_MinTreshold", m_MinTreshold);
}

void BulletTimeManager::OnUpdate() {
    if (std::abs(m_TimeScale - m_TargetTimeScale) <= m_MinTreshold)
        return;
    // Unscaled time keeps the easing from slowing itself down. With a power of 5 and a frame of
    // 0.02 s, a scale of 1 goes a tenth of the way to 0.5, to 0.95.
    m_TimeScale = Lerp(m_TimeScale, m_TargetTimeScale, Time::UnscaledDelta() * m_LerpPower);
    TimeScaler::SetTimeScale(m_TimeScale);
}

void BulletTimeManager::OnGameplayStateChanged(GameplayState state) {
    using enum GameplayState;
    if (state == KickingAttraction)
        m_TargetTimeScale = kSlowMotionScale;
    else if (state == Initialization || state == Ready || state == Running || state == KickFlying)
        m_TargetTimeScale = 1;
}

} // namespace Gameplay
