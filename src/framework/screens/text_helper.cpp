#include "framework/screens/text_helper.h"

#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/serialization/codecs.h"
#include "engine/text/text_mesh.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/tween_extensions.h"

#include <utility>

namespace Assets::External_Assets::Utils {

using namespace Engine;

void TextHelper::Fields(FieldList& fields) {
    fields.Add("_currentNumber", m_CurrentNumber);
    fields.Add("_clearZero", m_ClearZero);
    fields.Add("Text", m_Text);
    fields.Add("UiMeshText", m_UiMeshText);
    fields.Add("WorldMeshText", m_WorldMeshText);
    fields.Add("_UnScaledTime", m_UnScaledTime);
    fields.Add("_OverrideDurationUpdate", m_OverrideDurationUpdate);
    fields.Add("_UpdateDuration", m_UpdateDuration);
}

void TextHelper::TryToInitialize() {
    if (!m_Text)
        m_Text = GetComponent<Text>();
    if (!m_UiMeshText)
        m_UiMeshText = GetComponent<Text>();
    if (!m_WorldMeshText)
        m_WorldMeshText = GetComponent<TextMesh>();
}

void TextHelper::SetText(const std::string& text) {
    if (!IsInitialized())
        TryToInitialize();

    bool changed = false;
    for (const Ref<Text>& label : {m_Text, m_UiMeshText}) {
        if (label && label->GetText() != text) {
            label->SetText(text);
            changed = true;
        }
    }
    if (m_WorldMeshText && m_WorldMeshText->Text() != text) {
        m_WorldMeshText->SetText(text);
        changed = true;
    }
    if (changed)
        OnSetText();
}

void TextHelper::SetText(float number, int maxPrecision) {
    SetText(Format("{0}{1:0.###}{2}", m_Prefix, Decimal::FromFloat(number).Round(maxPrecision), m_Suffix));
}

void TextHelper::SetNumber(std::int64_t number) {
    m_CurrentNumber = number;
    SetText(number == 0 && m_ClearZero ? "" : Format("{0}{1:#,##0}{2}", m_Prefix, number, m_Suffix));
}

Color TextHelper::GetColor() const {
    if (const Ref<Text>& label = m_Text ? m_Text : m_UiMeshText)
        return label->GetColor();
    return m_WorldMeshText ? m_WorldMeshText->Style().Color : kWhite;
}

void TextHelper::SetColor(const Color& color) {
    for (const Ref<Text>& label : {m_Text, m_UiMeshText}) {
        if (label)
            label->SetColor(color);
    }
    if (m_WorldMeshText) {
        TextStyle style = m_WorldMeshText->Style();
        style.Color = color;
        m_WorldMeshText->SetStyle(style);
    }
}

Task<> TextHelper::SetNumberWithAnimation_Task(std::int64_t number, float animationTime, float delay,
                                               Action onTickCompleted, Action onFinished) {
    StopTweeen();
    if (animationTime <= 0 || number == m_CurrentNumber) {
        SetNumber(number);
        onFinished();
        return {};
    }

    const auto step = [this, onTickCompleted](std::int64_t value) {
        if (value != m_CurrentNumber)
            onTickCompleted();
        m_CurrentNumber = value;
        SetNumberWithAnimationUpdate(false);
    };
    const auto finish = [this, number, onFinished] {
        SetNumberWithAnimationUpdate(true);
        SetNumber(number);
        onFinished();
    };
    const auto current = [this] { return m_CurrentNumber; };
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

    const auto step = [this, maxPrecision, onTick = std::move(onTickCompleted),
                       running = std::make_shared<float>(fromNumber)](float value) {
        if (std::exchange(*running, value) != value)
            onTick();
        SetText(value, maxPrecision);
    };
    BeginCount(Tweens::FromTo(this, fromNumber, toNumber, animationTime, step).OnComplete({this, finish}), delay);
}

void TextHelper::SetNumberWithAnimationUpdate(bool onCompleted) {
    const bool isCleared = m_ClearZero && m_CurrentNumber == 0;
    if (!isCleared && !IsDisplayDue(onCompleted))
        return;

    SetNumber(m_CurrentNumber);
    if (onCompleted && !isCleared)
        SIGNAL_ANIMATION_TEXT_COMPLETED.Dispatch();
    if (m_UnScaledTime)
        KeepCountInRealTime();
}

void TextHelper::StopTweeen() {
    KillTweens(this);
}

void TextHelper::BeginCount(const Tween& tween, float delay) {
    m_LastTweener = tween.SetEase(Ease::Linear).SetDelay(delay);
    KeepCountInRealTime();
    m_Timeout = m_UpdateDuration;
}

void TextHelper::KeepCountInRealTime() const {
    if (Time::Scale() > 0)
        m_LastTweener.SetTimeScale(1 / Time::Scale());
}

bool TextHelper::IsDisplayDue(bool onCompleted) {
    if (m_UpdateDuration == 0 || !m_OverrideDurationUpdate)
        return true;
    m_Timeout -= Time::UnscaledDelta();
    if (m_Timeout > 0 && !onCompleted)
        return false;
    m_Timeout = m_UpdateDuration;
    return true;
}

} // namespace Assets::External_Assets::Utils
