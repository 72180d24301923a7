/*
 * Holds the wanted look, the wrappers that can show it, and the numbers last written to a
 * material. Every setter goes through `Change`, which notes whether a redraw is due, so setters
 * are cheap and many of them can be followed by a single `Redraw`. Callers set values, call
 * `Redraw`, and fetch the material again with `GetMaterial` when the result is true.
 */
#pragma once

#include "framework/visuals/materials/material_wrappers.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {

/// The material state of one dynamic material. It picks the cheapest material that can show that state: a shared one
/// where possible, else one of its own, made on first need. For every number, 0 means no change.
class DynamicShaderCore {
public:
    static constexpr std::string_view SATURATION = "_Saturation";
    static constexpr std::string_view CONTRAST = "_Contrast";
    static constexpr std::string_view HUE = "_Hue";
    static constexpr std::string_view BRIGHTNESS_ADDITIVE = "_BrightnessAdditive";
    static constexpr std::string_view BRIGHTNESS_MULTIPLY = "_BrightnessMultiply";
    static constexpr std::string_view COLOR = "_Color";

    void SetSaturation(float value) { Change(m_Saturation, value); }
    void SetHue(float value) { Change(m_Hue, value); }
    void SetContrast(float value) { Change(m_Contrast, value); }
    void SetBrightnessAdd(float value) { Change(m_BrightnessAdd, value); }
    void SetBrightnessMultiply(float value) { Change(m_BrightnessMultiply, value); }
    void SetColor(const Engine::Color& color) { Change(m_Color, color); }
    void SetMask(bool enabled) { Change(m_Mask, enabled); }
    void SetShiny(bool enabled) { Change(m_Shiny, enabled); }
    void SetBlendMode(BlendModeFast::BlendMode mode);
    void SetBlendMode(BlendModeFast::_BlendMode mode);

    /// Applies what the setters changed. True when the material is another one now.
    bool Redraw();
    // Until `Redraw` has run, this is still the material of the earlier state.
    const Engine::Ref<Engine::Material>& GetMaterial() const { return m_CurrentMaterial; }

private:
    using ColorOperationCore = MaterialWrappers::ColorOperation::Core::ColorOperationCore;
    using MaskShiny = MaterialWrappers::ColorOperation::MaskShiny::Core::MaskShiny;

    // Uses `|=` so that an unchanged value does not clear a redraw that an earlier setter asked
    // for. Going from 0 to 0.5 and back to 0 still leaves the flag raised; `Redraw` then finds no
    // number to write.
    template <class T>
    void Change(T& property, const T& value) {
        m_Redraw |= std::exchange(property, value) != value;
    }

    Engine::Ref<Engine::Material> ChooseMaterial();
    Engine::Ref<Engine::Material> LayerMaterial();
    ColorOperationCore& PlainOperation();
    MaskShiny& MaskShinyOperation();
    // Switches the keywords for every value that is not neutral, so it has to run again after any
    // of them changed.
    Engine::Ref<Engine::Material> WithKeys(ColorOperationCore& operation) const;
    void WriteProperties(bool all);

    // May start as false because the initial material below already fits the initial values.
    bool m_Redraw = false;
    // What `ChooseMaterial` gives for the values below: Alpha, white, no mask and no operations.
    // This initializer also loads the shared materials if need be, so building a core throws when
    // they failed to load.
    Engine::Ref<Engine::Material> m_CurrentMaterial = SharedMaterial::Instance().ALPHA;

    bool m_Shiny = false;
    bool m_Mask = false;
    float m_Saturation = 0;
    float m_Hue = 0;
    float m_Contrast = 0;
    float m_BrightnessAdd = 0;
    float m_BrightnessMultiply = 0;
    Engine::Color m_Color = Engine::kWhite;
    // Tells which of the two modes below applies; the other one is kept but has no effect.
    bool m_FastBlendMode = true;
    BlendModeFast::_BlendMode m_BlendModeAdvanced = BlendModeFast::_BlendMode::LinearDodge;
    BlendModeFast::BlendMode m_BlendModeFast = BlendModeFast::BlendMode::Alpha;

    // Each wrapper is empty until its mode and operations are first needed, and then keeps its
    // material and keyword states for the life of the core.
    std::optional<MaterialWrappers::ColorOperation::NoAlphaAddColorOperation> m_NoAlphaAddColorOperation;
    std::optional<MaterialWrappers::ColorOperation::OverlayColorOperation> m_OverlayColorOperation;
    std::optional<MaterialWrappers::ColorOperation::MultiplyColorOperation> m_MultiplyColorOperationMultiply;
    std::optional<MaterialWrappers::ColorOperation::MaskShiny::NoAlphaAddColorOperationShiny>
        m_NoAlphaAddColorOperationShiny;
    std::optional<MaterialWrappers::ColorOperation::MaskShiny::OverlayColorOperationShiny> m_OverlayColorOperationShiny;
    std::optional<MaterialWrappers::ColorOperation::MaskShiny::MultiplyColorOperationShiny>
        m_MultiplyColorOperationShinyMultiply;
    std::optional<MaterialWrappers::PhotoshopBlendMode> m_PhotoshopBlendMode;

    // The last values belong to the core and not to a wrapper, so they say nothing about a
    // material that was just switched to.
    float m_SaturationLastValue = 0;
    float m_ContrastLastValue = 0;
    float m_HueLastValue = 0;
    float m_BrightnessAddLastValue = 0;
    float m_BrightnessMultiplyLastValue = 0;
    // Differs from the initial white, so the first write passes the colour on even if the material
    // stays the same.
    Engine::Color m_ColorLastValue = Engine::kClear;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
