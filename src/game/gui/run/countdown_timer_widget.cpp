/*
 * Runs a countdown with a shrinking disk, a number that pops on each second and a blinking warning
 * near the end. ResetTimer puts everything back to the full duration, and Update then takes off
 * the frame time and starts the tweens when a threshold is passed. Update does nothing until
 * m_UpdateCountdown is set, which ResetTimer does only with m_AutoStart.
 */
#include "game/gui/run/countdown_timer_widget.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

#include <cmath>
#include <stdexcept>

using namespace Engine;

namespace Orvalis::Game::Gui::Widget {
namespace {

constexpr int kDecimals = 1;
/// The number starts to shrink this long into its second, so that the next one grows on the full second.
constexpr double kNumberStaySeconds = 0.9;
// Together with kNumberStaySeconds this makes one full second, 0.9 + 0.1, so change the two
// together.
constexpr float kNumberScaleSeconds = 0.1f;
constexpr float kBlinkFadeSeconds = 0.025f;
constexpr float kBlinkHoldSeconds = 0.15f;

} // namespace

void CountdownTimerWidget::Fields(FieldList& fields) {
    fields.Add("m_AutoStart", m_AutoStart);
    fields.Add("m_BaseColor", m_BaseColor);
    fields.Add("m_WarningColor", m_WarningColor);
    fields.Add("m_Duration", m_Duration);
    fields.Add("m_WarningZone", m_WarningZone);
    fields.Add("m_WarningEffect", m_WarningEffect);
    fields.Add("m_TimerDisk", m_TimerDisk);
    fields.Add("m_CountdownText", m_CountdownText);
    fields.Add("m_TextTransform", m_TextTransform);
    fields.Add("m_TickSound", m_TickSound);
}

void CountdownTimerWidget::OnAfterDeserialize() {
    // Update divides by the duration. Written as a negation, the test also rejects NaN.
    if (!(m_Duration > 0))
        throw std::invalid_argument("a countdown's m_Duration must be above 0");
}

void CountdownTimerWidget::ResetTimer() {
    // First, because a tween that is completed still writes its number or colour.
    KillTweens();
    m_CurrentTime = m_Duration;
    m_ShownTime = std::floor(m_Duration);
    m_CountdownText->SetText(m_Duration, kDecimals);
    m_TextTransform->SetLocalScale(Vector3(1));
    m_TimerDisk->SetFillAmount(1);
    m_TimerDisk->SetColor(m_BaseColor);
    m_WarningActive = false;
    m_Finished = false;
    // Without auto start the flag is left alone: a running countdown goes on from the full
    // duration, and a stopped one stays stopped.
    if (m_AutoStart)
        m_UpdateCountdown = true;
}

void CountdownTimerWidget::KillTweens() {
    m_Tween.Complete();
    m_WarningTween.Complete();
}

void CountdownTimerWidget::Update() {
    if (!m_UpdateCountdown)
        return;
    // Tests the time left by the previous update, so the end is noticed one update after zero is
    // reached. The rest of this last update still runs.
    if (m_CurrentTime <= 0) {
        m_UpdateCountdown = false;
        m_Finished = true;
    }
    // The flag lets the blinking start only once per reset. A warning zone as long as the duration
    // starts it on the first update.
    if (!m_WarningActive && m_CurrentTime <= m_WarningZone) {
        m_WarningActive = true;
        StartBlinking();
    }
    m_CurrentTime -= Time::Delta();
    m_TimerDisk->SetFillAmount(m_CurrentTime / m_Duration);
    // From 10 seconds, the change to 9 starts once 9.1 or less remains, and the next at 8.1. One
    // update moves on by one number at most, so after a long frame the following updates catch up.
    if (m_ShownTime - kNumberStaySeconds >= m_CurrentTime)
        AnimateNumber(--m_ShownTime);
}

void CountdownTimerWidget::AnimateNumber(float number) {
    const auto scaleTo = [this](float scale) {
        return Tweens::Scale(m_TextTransform, Vector3(scale), kNumberScaleSeconds).SetEase(m_WarningEffect);
    };
    m_TickSound.PlayOnMainController();
    // The text is swapped while its scale is zero, so the change is not seen. The number is
    // captured by value because the callback runs after this method has returned.
    m_Tween = Sequence(this)
                  .Append(scaleTo(0))
                  .AppendCallback({this, [this, number] { m_CountdownText->SetText(number, kDecimals); }})
                  .Append(scaleTo(1));
}

void CountdownTimerWidget::StartBlinking() {
    const auto fadeTo = [this](const Color& color) {
        return Tweens::Property(m_TimerDisk, &Graphic::GetColor, &Graphic::SetColor, color, kBlinkFadeSeconds);
    };
    // One blink takes 0.35 seconds: two fades of 0.025 and two holds of 0.15. It repeats without
    // end, so the tween is kept for KillTweens to reach.
    m_WarningTween = Sequence(this)
                         .Append(fadeTo(m_WarningColor))
                         .AppendInterval(kBlinkHoldSeconds)
                         .Append(fadeTo(m_BaseColor))
                         .AppendInterval(kBlinkHoldSeconds)
                         .SetLoops(Tween::kForever);
}

} // namespace Orvalis::Game::Gui::Widget
