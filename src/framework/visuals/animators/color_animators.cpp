/*
 * Turns the progress of a time animator into colours, alphas and material values. One animator
 * writes straight to a renderer through a wrapper, the other to the dynamic material found on
 * waking, and does nothing without one. In both, _Transition selects what is written, and FromTo
 * or the gradient gives the value.
 */
#include "framework/visuals/animators/color_animators.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator {
namespace {

// Passed to the setters whose value is added to the material's own, so that 0 there means no
// change.
constexpr bool kAsOffset = true;

} // namespace

void ColorBasicAnimator::Fields(FieldList& fields) {
    TimeAnimatorEngine::Fields(fields);
    fields.Add("_Transition", _Transition);
    fields.Add("FromTo", FromTo);
    fields.Add("Color", Color);
}

void ColorBasicAnimator::TryInit() {
    if (!m_RendererWrapper)
        m_RendererWrapper.emplace(GetGameObject());
}

void ColorBasicAnimator::OnEnable() {
    // Comes before the base class, because UpdateProgress uses the wrapper without checking that
    // it exists.
    TryInit();
    TimeAnimatorEngine::OnEnable();
}

void ColorBasicAnimator::UpdateProgress(float progressValue, bool turnOff) {
    if (_Transition == Transition::Color)
        m_RendererWrapper->SetColor(Color.Evaluate(progressValue));
    else if (_Transition == Transition::Alpha)
        m_RendererWrapper->SetColor(
            m_RendererWrapper->GetColor().WithAlpha(turnOff ? 0 : Lerp(FromTo.x, FromTo.y, progressValue)));
}

void DynamicMaterialAnimator::Fields(FieldList& fields) {
    TimeAnimatorEngine::Fields(fields);
    fields.Add("_Transition", _Transition);
    fields.Add("FromTo", FromTo);
    fields.Add("Color", Color);
}

void DynamicMaterialAnimator::UpdateProgress(float progressValue, bool turnOff) {
    if (!m_DynamicMaterial)
        return;
    if (turnOff)
        return ClearOffsets();

    // With the default FromTo of 0 to 0.75, a progress of 0.5 gives 0.375.
    const float value = Lerp(FromTo.x, FromTo.y, progressValue);
    switch (_Transition) {
    case Transition::BrightnessMultiply:
        return m_DynamicMaterial->SetBrightnessMultiply(value, kAsOffset);
    case Transition::BrightnessAdditive:
        return m_DynamicMaterial->SetBrightnessAddictive(value, kAsOffset);
    case Transition::Alpha:
        return m_DynamicMaterial->SetAlpha(value);
    case Transition::Color:
        return m_DynamicMaterial->SetColor(Color.Evaluate(progressValue));
    case Transition::Saturation:
        return m_DynamicMaterial->SetSaturation(value, kAsOffset);
    case Transition::Contrast:
        return m_DynamicMaterial->SetContrast(value, kAsOffset);
    case Transition::Hue:
        return m_DynamicMaterial->SetHue(value, kAsOffset);
    }
}

// Clears all five offsets, not just the selected one, so that none stays behind if _Transition was
// changed while the animator ran.
void DynamicMaterialAnimator::ClearOffsets() {
    m_DynamicMaterial->SetBrightnessMultiply(0, kAsOffset);
    m_DynamicMaterial->SetBrightnessAddictive(0, kAsOffset);
    m_DynamicMaterial->SetSaturation(0, kAsOffset);
    m_DynamicMaterial->SetHue(0, kAsOffset);
    m_DynamicMaterial->SetContrast(0, kAsOffset);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator
