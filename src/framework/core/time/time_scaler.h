#pragma once

#include "engine/scene/component.h"
#include "framework/core/namespaces.h"

namespace Orvalis::Framework::Core {

/// The only writer of the engine's time scale, which every frame becomes the product of two multipliers.
/// The multipliers outlive the component and its scene.
class TimeScaler final : public Engine::Component {
public:
    static constexpr float MIN_TIMESCALE = 0.009f;
    static constexpr float MAX_TIMESCALE = 50.0f;

    /// The gameplay's multiplier.
    static void SetTimeScale(float timeScale);
    /// The tester's multiplier, which is clamped and shown.
    static void SetTimeScaleDebug(float timeScale);
    /// Shows the tester's multiplier for a few seconds of real time.
    static void ShowModifier();

    void Fields(Engine::FieldList& fields) override;

    void UpdateTimeScale();

private:
    void Start() override;
    void Update() override;

    float m_StartTimeScaleMultiplier = 1;
};

} // namespace Orvalis::Framework::Core
