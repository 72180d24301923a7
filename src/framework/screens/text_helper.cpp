/*
 * Writes text and numbers to up to three labels and can count between two numbers with a tween.
 * Numbers end up in the string form of SetText, which touches a label only if its text differs.
 * Integer counts run through _currentNumber; float counts keep their running value in the step
 * callback. A new count first stops the old one, then BeginCount sets easing, delay and time
 * scale.
 */
#include "framework/screens/text_helper.h"

#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/serialization/codecs.h"
#include "engine/text/text_mesh.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/tween_extensions.h"

#include <memory>
#include <utility>

using namespace Engine;

namespace Assets::External_Assets::Utils {

void TextHelper::Fields(FieldList& fields) {
    fields.Add("_currentNumber", _currentNumber);
    fields.Add("_clearZero", _clearZero);
    fields.Add("Text", Text);
    fields.Add("UiMeshText", UiMeshText);
    fields.Add("WorldMeshText", WorldMeshText);
    fields.Add("_UnScaledTime", _UnScaledTime);
    fields.Add("_OverrideDurationUpdate", _OverrideDurationUpdate);
    fields.Add("_UpdateDuration", _UpdateDuration);
}

void TextHelper::TryToInitialize() {
    if (!Text)
        Text = GetComponent<Engine::Text>();
    if (!UiMeshText)
        UiMeshText = GetComponent<Engine::Text>();
    if (!WorldMeshText)
        WorldMeshText = GetComponent<TextMesh>();
}

void TextHelper::SetText(const std::string& text) {
    if (!IsInitialized())
        TryToInitialize();

    bool changed = false;
    // TryToInitialize can fill both fields with the same component; the second pass then finds the
    // text already equal.
    for (const Ref<Engine::Text>& label : {Text, UiMeshText}) {
        if (label && label->GetText() != text) {
            label->SetText(text);
            changed = true;
        }
    }
    if (WorldMeshText && WorldMeshText->Text() != text) {
        WorldMeshText->SetText(text);
        changed = true;
    }
    if (changed)
        OnSetText();
}

void TextHelper::SetText(float number, int maxPrecision) {
    // With maxPrecision 2, 3.14159 becomes 3.14. The format shows at most three decimals, so a
    // higher precision adds none.
    SetText(Format("{0}{1:0.###}{2}", m_Prefix, Decimal::FromFloat(number).Round(maxPrecision), m_Suffix));
}

void TextHelper::SetNumber(std::int64_t number) {
    _currentNumber = number;
    // With _clearZero a zero skips the format, and with it the prefix and suffix. Other numbers
    // are grouped, as in 1,234,567.
    SetText(number == 0 && _clearZero ? "" : Format("{0}{1:#,##0}{2}", m_Prefix, number, m_Suffix));
}

Color TextHelper::GetColor() const {
    if (const Ref<Engine::Text>& label = Text ? Text : UiMeshText)
        return label->GetColor();
    return WorldMeshText ? WorldMeshText->Style().Color : kWhite;
}

void TextHelper::SetColor(const Color& color) {
    for (const Ref<Engine::Text>& label : {Text, UiMeshText}) {
        if (label)
            label->SetColor(color);
    }
    if (WorldMeshText) {
        // The style is set as a whole, so a changed copy keeps its other values.
        TextStyle style = WorldMeshText->Style();
        style.Color = color;
        WorldMeshText->SetStyle(style);
    }
}

Task<> TextHelper::SetNumberWithAnimation_Task(std::int64_t number, float animationTime, float delay,
                                               Action onTickCompleted, Action onFinished) {
    // Comes before the early exit, or an old count would go on and overwrite the new number.
    StopTweeen();
    // With nothing to count, the delay is skipped and onFinished runs before the method returns.
    if (animationTime <= 0 || number == _currentNumber) {
        SetNumber(number);
        onFinished();
        return {};
    }

    const auto step = [this, onTickCompleted](std::int64_t value) {
        // Steps can repeat an integer: from 3, the values 3, 3, 4 give one tick, and
        // _currentNumber is still 3 during it.
        if (value != _currentNumber)
            onTickCompleted();
        _currentNumber = value;
        SetNumberWithAnimationUpdate(false);
    };
    const auto finish = [this, number, onFinished] {
        // Forces the last display past the interval; SetNumber then settles the exact target
        // before onFinished runs.
        SetNumberWithAnimationUpdate(true);
        SetNumber(number);
        onFinished();
    };
    const auto current = [this] { return _currentNumber; };
    BeginCount(Tweens::To(this, current, step, number, animationTime).OnComplete({this, finish}), delay);
    return TweenExtensions::WaitForCompleteTask(m_LastTweener);
}

void TextHelper::SetNumberWithAnimation(std::int64_t number, float animationTime, float delay, Action onTickCompleted,
                                        Action onFinished) {
    SetNumberWithAnimation_Task(number, animationTime, delay, std::move(onTickCompleted), std::move(onFinished))
        .Forget();
}

void TextHelper::SetNumberWithAnimationFloat(float fromNumber, float toNumber, int maxPrecision, float animationTime,
                                             float delay, Action onTickCompleted, Action onFinished) {
    StopTweeen();
    const auto finish = [this, toNumber, maxPrecision, onFinished = std::move(onFinished)] {
        SetText(toNumber, maxPrecision);
        onFinished();
    };
    if (animationTime <= 0) {
        finish();
        return;
    }

    // The running value sits behind a shared_ptr, so copies of this lambda share it and its const
    // call operator can change it.
    const auto step = [this, maxPrecision, onTick = std::move(onTickCompleted),
                       running = std::make_shared<float>(fromNumber)](float value) {
        if (std::exchange(*running, value) != value)
            onTick();
        SetText(value, maxPrecision);
    };
    BeginCount(Tweens::FromTo(this, fromNumber, toNumber, animationTime, step).OnComplete({this, finish}), delay);
}

void TextHelper::SetNumberWithAnimationUpdate(bool onCompleted) {
    // A cleared zero is displayed without waiting for the interval and sends no completion signal.
    const bool isCleared = _clearZero && _currentNumber == 0;
    if (!isCleared && !IsDisplayDue(onCompleted))
        return;

    SetNumber(_currentNumber);
    if (onCompleted && !isCleared)
        SIGNAL_ANIMATION_TEXT_COMPLETED.Dispatch();
    // Time::Scale may have changed since the count began, so the correction is renewed.
    if (_UnScaledTime)
        KeepCountInRealTime();
}

void TextHelper::StopTweeen() {
    KillTweens(this);
}

void TextHelper::BeginCount(const Tween& tween, float delay) {
    m_LastTweener = tween.SetEase(Ease::Linear).SetDelay(delay);
    KeepCountInRealTime();
    m_Timeout = _UpdateDuration;
}

void TextHelper::KeepCountInRealTime() const {
    // At a scale of 0.5 the tween gets 2, which cancels the slowdown. At zero there is no
    // division, and the tween keeps its former scale.
    if (Time::Scale() > 0)
        m_LastTweener.SetTimeScale(1 / Time::Scale());
}

bool TextHelper::IsDisplayDue(bool onCompleted) {
    if (_UpdateDuration == 0 || !_OverrideDurationUpdate)
        return true;
    // With an interval of 0.1 and frames of 0.04, the rest falls to 0.06, 0.02 and -0.02, so the
    // third step is shown. The overshoot isn't carried into the next interval.
    m_Timeout -= Time::UnscaledDelta();
    if (m_Timeout > 0 && !onCompleted)
        return false;
    m_Timeout = _UpdateDuration;
    return true;
}

} // namespace Assets::External_Assets::Utils
