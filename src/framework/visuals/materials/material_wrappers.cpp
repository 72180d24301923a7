/*
 * Switches shader keywords and blend states on the materials that the wrappers own. The wrappers
 * remember what they last set, and `Switch` and `SwitchBlendMode` compare with that before
 * touching the material. Layer modes work differently: each mode has its own keyword, derived from
 * the name of the enumerator, and one replaces the other.
 */
#include "framework/visuals/materials/material_wrappers.h"

#include "engine/core/enum_names.h"

#include <map>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

namespace ColorOperation::Core {

ColorOperationCore::ColorOperationCore(const Ref<Shader>& shader, bool merged)
    : m_MergeBasicOperations(merged),
      m_MergeAdvancedOperations(merged),
      m_CurrentMaterial(std::make_shared<Engine::Material>(shader)) {}

void ColorOperationCore::SetKeys(bool tintEnabled, bool brightnessAddEnabled, bool brightnessMultiplyEnabled,
                                 bool saturationEnabled, bool contrastEnabled, bool hueEnabled) {
    // With merging, a hue alone turns on "ADVANCED" for saturation and contrast too, so those need
    // their neutral numbers in the material.
    if (m_MergeAdvancedOperations) {
        Switch("ADVANCED", m_AdvancedOperation, saturationEnabled || contrastEnabled || hueEnabled);
    } else {
        Switch("SATURATION", m_SaturationEnabled, saturationEnabled);
        Switch("CONTRAST", m_ContrastEnabled, contrastEnabled);
        Switch("HUE", m_HueEnabled, hueEnabled);
    }

    if (m_MergeBasicOperations) {
        Switch("BASIC", m_BasicOperation, tintEnabled || brightnessAddEnabled || brightnessMultiplyEnabled);
    } else {
        Switch("TINT", m_TintEnabled, tintEnabled);
        Switch("BRIGHTNESS_ADDITIVE", m_BrightnessAddEnabled, brightnessAddEnabled);
        Switch("BRIGHTNESS_MULTIPLY", m_BrightnessMultiplyEnabled, brightnessMultiplyEnabled);
    }
}

void ColorOperationCore::Switch(std::string_view keyword, bool& state, bool enabled) {
    // The states start as false, so a first call with false sends nothing and relies on the
    // keyword being off in a new material.
    if (std::exchange(state, enabled) != enabled)
        m_CurrentMaterial->SetKeyword(keyword, enabled);
}

void ColorOperationCore::SwitchBlendMode(std::optional<BlendModeFast::BlendMode>& state,
                                         BlendModeFast::BlendMode mode) {
    // An empty state differs from every mode, so the first call always reaches the material.
    if (std::exchange(state, mode) != mode)
        BlendModeFast::SetBlendMode(*m_CurrentMaterial, mode);
}

} // namespace ColorOperation::Core

const std::string& PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::_BlendMode mode) {
    // Built once and not changed afterwards, so the references handed out stay valid.
    static const auto cachedShaderKeywords = [] {
        std::map<int, std::string> keywords;
        for (const Enumerator& each : Enumerators<BlendModeFast::_BlendMode>()) {
            std::string& keyword = keywords[each.Value] = modeKeywordPrefix;
            // Only lower-case letters are shifted: LinearDodge ends up as
            // "BLENDMODES_MODE_LINEARDODGE".
            for (const char letter : each.Name)
                keyword += letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        return keywords;
    }();
    // Throws std::out_of_range for a value that has no enumerator.
    return cachedShaderKeywords.at(static_cast<int>(mode));
}

void PhotoshopBlendMode::SetBlendMode(BlendModeFast::_BlendMode mode) {
    const std::string& keyword = ToShaderKeyword(mode);
    // Off comes before on: when the mode is the same as before, both calls name the same keyword,
    // and the reverse order would leave it off.
    m_CurrentMaterial->SetKeyword(std::exchange(m_LastShaderKey, keyword), false);
    m_CurrentMaterial->SetKeyword(keyword, true);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
