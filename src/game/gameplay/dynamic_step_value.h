#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"

#include <optional>

namespace Gameplay {

/// A meter that steps up on events, sinks after a pause, and may run down by itself once it is full.
class DynamicStepValue {
public:
    void Fields(Engine::FieldList& fields);
    void OnAfterDeserialize() const;

    /// The value shown, which with `LerpValue` trails the true one.
    float Value() const { return m_ShownValue; }
    /// The shown value's share of its range.
    float DeltaValue() const { return (m_ShownValue - MinMax.x) / (MinMax.y - MinMax.x); }

    void Reset();
    void SetValue(float value);
    /// By `StepIncrement` unless a value is given. During a run-down only a forced increment counts.
    void Increment(std::optional<float> customValue = std::nullopt, bool forced = false);
    void OnUpdate(float deltaTime);

    Engine::Vector2 MinMax;
    float StartValue = 0;
    float StepIncrement = 0;
    /// The loss per second, which resumes `DecrementTimeout` seconds after each increment.
    float DecrementRate = 0;
    float DecrementTimeout = 0;
    bool LerpValue = false;
    float LerpPower = 10;
    bool AutoDecrementOnFull = false;
    float AutoDecrementRate = 0;

    /// True when a run-down starts, false when it ends.
    Engine::Event<bool> OnAutoDecrement;

private:
    void SetAutoDecrement(bool running);

    float m_Value = 0;
    float m_ShownValue = 0;
    float m_PauseTimeout = 0;
    bool m_AutoDecrement = false;
};

} // namespace Gameplay
