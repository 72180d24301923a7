/*
 * Combines a gameplay and a debug multiplier into the engine's time scale. The static setters only
 * change shared global values; Update applies them in each frame, so a change takes effect at the
 * component's next update. Update also draws the debug label until its time runs out.
 */
#include "framework/core/time/time_scaler.h"

#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/runtime/format.h"
#include "engine/serialization/codecs.h"
#include "engine/text/debug_overlay.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Framework::Core {

namespace {

constexpr double kLabelSeconds = 3;
const Vector2 kLabelSize{200, 40};

struct Multipliers {
    float Gameplay = 1;
    float Debug = 1;
    double ShowUntil = 0;
};

float ClampScale(float scale) {
    return std::clamp(scale, TimeScaler::MIN_TIMESCALE, TimeScaler::MAX_TIMESCALE);
}

} // namespace

void TimeScaler::SetTimeScale(float timeScale) {
    Global<Multipliers>().Gameplay = timeScale;
}

void TimeScaler::SetTimeScaleDebug(float timeScale) {
    ShowModifier();
    Global<Multipliers>().Debug = ClampScale(timeScale);
}

void TimeScaler::ShowModifier() {
    // Real time keeps the label's duration independent of the scale that it reports.
    Global<Multipliers>().ShowUntil = Time::Realtime() + kLabelSeconds;
}

void TimeScaler::Fields(FieldList& fields) {
    fields.Add("m_StartTimeScaleMultiplier", m_StartTimeScaleMultiplier);
}

void TimeScaler::UpdateTimeScale() {
    const Multipliers& multipliers = Global<Multipliers>();
    // The product is clamped, whatever the single values are: 20 times 5 becomes 50, and a
    // gameplay value of 0 becomes 0.009, so time slows down but does not stop.
    Time::SetScale(ClampScale(multipliers.Gameplay * multipliers.Debug));
}

void TimeScaler::Start() {
    // This replaces a debug multiplier left from an earlier scene, while the gameplay multiplier
    // carries over.
    Global<Multipliers>().Debug = m_StartTimeScaleMultiplier;
    if (!Approximately(m_StartTimeScaleMultiplier, 1))
        ShowModifier();
}

void TimeScaler::Update() {
    UpdateTimeScale();

    const Multipliers& multipliers = Global<Multipliers>();
    if (multipliers.ShowUntil > Time::Realtime())
        DebugOverlay::Label({.Text = Format("TimeScale: {0:0.##}x", multipliers.Debug), .Size = kLabelSize});
}

} // namespace Orvalis::Framework::Core
