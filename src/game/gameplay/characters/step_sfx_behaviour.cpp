/*
 * Plays a step when the loop comes close to a marked point, then ignores the marks for
 * m_TriggerSafetyZone seconds, because several frames in a row can fall within the same window.
 */
#include "game/gameplay/characters/step_sfx_behaviour.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"

#include <cmath>

using namespace Engine;

namespace Gameplay {

namespace {
/// How close to a marked point the loop must be, as a share of its length.
constexpr float kEventWindow = 0.04f;
} // namespace

void StepSFXBehaviour::AnimEvent::Fields(FieldList& fields) {
    fields.Add("m_Event", m_Event);
}

void StepSFXBehaviour::Fields(FieldList& fields) {
    fields.Add("m_StepSFX", m_StepSFX);
    fields.Add("m_Events", m_Events);
    fields.Add("m_TriggerSafetyZone", m_TriggerSafetyZone);
}

void StepSFXBehaviour::OnStateUpdate(Animator&, float normalizedTime) {
    if (m_TriggerTime > 0) {
        m_TriggerTime -= Time::Delta();
        return;
    }
    // Dropping the whole loops turns 3.52 into 0.52, which is 0.02 from a mark at 0.5 and so
    // within the window.
    const float loopPosition = glm::fract(normalizedTime);
    for (const AnimEvent& step : m_Events) {
        if (std::abs(loopPosition - step.m_Event) < kEventWindow) {
            m_StepSFX.PlayOnMainController();
            m_TriggerTime = m_TriggerSafetyZone;
        }
    }
}

} // namespace Gameplay
