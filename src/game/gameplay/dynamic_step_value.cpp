/*
 * Keeps a clamped meter with a true value and a shown one. Normally OnUpdate waits out the pause
 * after an increment and then lets the value sink. Filling it up can start a run-down, which has
 * its own rate, ignores the pause and ends at the minimum.
 */
#include "game/gameplay/dynamic_step_value.h"

#include "engine/serialization/codecs.h"

#include <stdexcept>

using namespace Engine;

namespace Gameplay {

void DynamicStepValue::OnAfterDeserialize() const {
    // Written as a negation so that NaN bounds are refused too.
    if (!(MinMax.x <= MinMax.y))
        throw std::invalid_argument("MinMax must not run downwards");
}

void DynamicStepValue::Fields(FieldList& fields) {
    fields.Add("MinMax", MinMax);
    fields.Add("StartValue", StartValue);
    fields.Add("StepIncrement", StepIncrement);
    fields.Add("DecrementRate", DecrementRate);
    fields.Add("DecrementTimeout", DecrementTimeout);
    fields.Add("LerpValue", LerpValue);
    fields.Add("LerpPower", LerpPower);
    fields.Add("AutoDecrementOnFull", AutoDecrementOnFull);
    fields.Add("AutoDecrementRate", AutoDecrementRate);
}

void DynamicStepValue::Reset() {
    SetValue(StartValue);
    m_ShownValue = m_Value;
    // Asked first, so that listeners hear of an end only when a run-down was under way.
    if (m_AutoDecrement)
        SetAutoDecrement(false);
}

void DynamicStepValue::SetValue(float value) {
    m_Value = glm::clamp(value, MinMax.x, MinMax.y);
    if (!LerpValue || m_AutoDecrement)
        m_ShownValue = m_Value;
}

void DynamicStepValue::Increment(std::optional<float> customValue, bool forced) {
    if (m_AutoDecrement && !forced)
        return;
    m_PauseTimeout = DecrementTimeout;
    SetValue(m_Value + customValue.value_or(StepIncrement));
    // The clamp makes an overshoot count as full: with a maximum of 10, a step of 2 from 9 gives
    // 10.
    if (AutoDecrementOnFull && Approximately(m_Value, MinMax.y))
        SetAutoDecrement(true);
}

void DynamicStepValue::OnUpdate(float deltaTime) {
    if (m_AutoDecrement) {
        SetValue(m_Value - AutoDecrementRate * deltaTime);
        if (Approximately(m_Value, MinMax.x))
            SetAutoDecrement(false);
        return;
    }

    if (m_PauseTimeout > 0)
        m_PauseTimeout -= deltaTime;
    else
        SetValue(m_Value - DecrementRate * deltaTime);
    if (LerpValue)
        m_ShownValue = Lerp(m_ShownValue, m_Value, LerpPower * deltaTime);
}

void DynamicStepValue::SetAutoDecrement(bool running) {
    m_AutoDecrement = running;
    OnAutoDecrement.Raise(running);
}

} // namespace Gameplay
