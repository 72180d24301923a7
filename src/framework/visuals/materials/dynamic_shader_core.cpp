/*
 * Turns the state gathered by the setters into one material with its keywords and numbers set. The
 * setters only store values and raise `m_Redraw`; `Redraw` then chooses a material, compares it
 * with the one before and writes the numbers that are due. The choice tries layer modes first,
 * then masked or shiny operations, then plain operations, and ends with the shared materials.
 * Wrappers stay once they are made, so coming back to a mode reuses its material.
 */
#include "framework/visuals/materials/dynamic_shader_core.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {
namespace {

using BlendModeFast::BlendMode;

// Above 0 an operation has no natural limit, so a value of 1 stands for this much.
constexpr float kSaturationGain = 3;
constexpr float kContrastGain = 10;
constexpr float kBrightnessGain = 5;
constexpr float kHalfTurn = 3.14159f;

// Values up to 0 pass unchanged: with a gain of 3, 0.5 becomes 1.5 while -0.5 stays -0.5.
float Amplified(float value, float gain) {
    return value > 0 ? gain * value : value;
}

template <class Wrapper>
Wrapper& OnDemand(std::optional<Wrapper>& wrapper) {
    return wrapper ? *wrapper : wrapper.emplace();
}

} // namespace

void DynamicShaderCore::SetBlendMode(BlendMode mode) {
    Change(m_FastBlendMode, true);
    Change(m_BlendModeFast, mode);
}

void DynamicShaderCore::SetBlendMode(BlendModeFast::_BlendMode mode) {
    Change(m_FastBlendMode, false);
    Change(m_BlendModeAdvanced, mode);
}

bool DynamicShaderCore::Redraw() {
    if (!std::exchange(m_Redraw, false))
        return false;
    const Ref<Engine::Material> chosen = ChooseMaterial();
    // The same wrapper keeps its material when only keywords or the blend state change, so the
    // result is false then.
    const bool changed = std::exchange(m_CurrentMaterial, chosen) != chosen;
    if (m_CurrentMaterial)
        WriteProperties(changed);
    return changed;
}

Ref<Engine::Material> DynamicShaderCore::ChooseMaterial() {
    if (!m_FastBlendMode)
        return LayerMaterial();

    const bool hasOperations =
        m_BrightnessAdd != 0 || m_BrightnessMultiply != 0 || m_Saturation != 0 || m_Contrast != 0 || m_Hue != 0;
    // A mask alone does not need an own material: mask with a hue of 0.2 comes in here, mask with
    // just a red colour goes on to `GetMaskTint`.
    if (m_Shiny || (m_Mask && hasOperations)) {
        MaskShiny& operation = MaskShinyOperation();
        operation.SetShiny(m_Shiny);
        operation.SetMask(m_Mask);
        return WithKeys(operation);
    }
    if (hasOperations)
        return WithKeys(PlainOperation());

    const SharedMaterial& shared = SharedMaterial::Instance();
    // The masked set is a tinted one, so it serves white as well.
    if (m_Mask)
        return shared.GetMaskTint(m_BlendModeFast);
    return m_Color != kWhite ? shared.GetTint(m_BlendModeFast) : shared.GetFast(m_BlendModeFast);
}

Ref<Engine::Material> DynamicShaderCore::LayerMaterial() {
    auto& operation = OnDemand(m_PhotoshopBlendMode);
    operation.SetBlendMode(m_BlendModeAdvanced);
    WithKeys(operation);
    operation.SetMask(m_Mask);
    return operation.GetMaterial();
}

DynamicShaderCore::ColorOperationCore& DynamicShaderCore::PlainOperation() {
    if (m_BlendModeFast == BlendMode::Multiply)
        return OnDemand(m_MultiplyColorOperationMultiply);
    if (m_BlendModeFast == BlendMode::Overlay)
        return OnDemand(m_OverlayColorOperation);
    // Multiply and Overlay have shaders of their own; the other modes share this one, so the mode
    // has to be set on every use.
    OnDemand(m_NoAlphaAddColorOperation).SetBlendMode(m_BlendModeFast);
    return *m_NoAlphaAddColorOperation;
}

DynamicShaderCore::MaskShiny& DynamicShaderCore::MaskShinyOperation() {
    if (m_BlendModeFast == BlendMode::Multiply)
        return OnDemand(m_MultiplyColorOperationShinyMultiply);
    if (m_BlendModeFast == BlendMode::Overlay)
        return OnDemand(m_OverlayColorOperationShiny);
    OnDemand(m_NoAlphaAddColorOperationShiny).SetBlendMode(m_BlendModeFast);
    return *m_NoAlphaAddColorOperationShiny;
}

Ref<Engine::Material> DynamicShaderCore::WithKeys(ColorOperationCore& operation) const {
    operation.SetKeys(m_Color != kWhite, m_BrightnessAdd != 0, m_BrightnessMultiply != 0, m_Saturation != 0,
                      m_Contrast != 0, m_Hue != 0);
    return operation.GetMaterial();
}

// `all` is for a change of material: one that was used before may still hold the numbers of that
// time.
void DynamicShaderCore::WriteProperties(bool all) {
    const auto isDue = [all](auto& lastValue, const auto& value) {
        // The exchange stands before `all` so that the last value is stored in either case. The
        // other way round, a switch of material at 0.5 would leave an old 0 behind, and a later
        // return to 0 would go unnoticed.
        return std::exchange(lastValue, value) != value || all;
    };
    Engine::Material& material = *m_CurrentMaterial;
    // The sign is turned: -1 gives 1, and 0.5 gives -1.5.
    if (isDue(m_SaturationLastValue, m_Saturation))
        material.SetFloat(SATURATION, -Amplified(m_Saturation, kSaturationGain));
    // The 1 added makes 0 neutral: -1 gives 0, 0 gives 1 and 0.5 gives 6.
    if (isDue(m_ContrastLastValue, m_Contrast))
        material.SetFloat(CONTRAST, Amplified(m_Contrast, kContrastGain) + 1);
    if (isDue(m_HueLastValue, m_Hue))
        material.SetFloat(HUE, m_Hue * kHalfTurn);
    if (isDue(m_BrightnessAddLastValue, m_BrightnessAdd))
        material.SetFloat(BRIGHTNESS_ADDITIVE, m_BrightnessAdd);
    // As a factor, -1 gives 0, 0 gives 1 and 0.4 gives 3.
    if (isDue(m_BrightnessMultiplyLastValue, m_BrightnessMultiply))
        material.SetFloat(BRIGHTNESS_MULTIPLY, Amplified(m_BrightnessMultiply, kBrightnessGain) + 1);
    if (isDue(m_ColorLastValue, m_Color))
        material.SetColor(COLOR, m_Color);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
