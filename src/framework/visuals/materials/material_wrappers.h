/*
 * Pairs each shader with a material of its own and with a record of the keywords set on it.
 * `ColorOperationCore` does the switching for tint, brightness, saturation, contrast and hue;
 * derived classes choose the shader, decide whether keywords are merged, and add mask, shine or a
 * blend mode. A wrapper is used by setting its mode and keys and then taking its material, which
 * is the same object every time. The numbers behind the operations are written by the owner of the
 * wrapper.
 */
#pragma once

#include "framework/visuals/materials/shared_material.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Each wrapper owns one material, and switches a keyword of its shader only when that really changes.
namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

namespace ColorOperation::Core {

class ColorOperationCore {
public:
    virtual ~ColorOperationCore() = default;

    virtual void SetKeys(bool tintEnabled, bool brightnessAddEnabled, bool brightnessMultiplyEnabled,
                         bool saturationEnabled, bool contrastEnabled, bool hueEnabled);
    // Later calls of `SetKeys` act on this same material, so whoever holds it sees them without
    // fetching it again.
    Engine::Ref<Engine::Material> GetMaterial() const { return m_CurrentMaterial; }

protected:
    /// A shader that is `merged` has fewer variants: one keyword for each of the two groups of operations.
    explicit ColorOperationCore(const Engine::Ref<Engine::Shader>& shader, bool merged = false);

    // `state` must be the field that belongs to `keyword`, and nothing else may switch that
    // keyword, or the two drift apart and a needed switch is skipped.
    void Switch(std::string_view keyword, bool& state, bool enabled);
    void SwitchBlendMode(std::optional<BlendModeFast::BlendMode>& state, BlendModeFast::BlendMode mode);

    bool m_MergeBasicOperations;    ///< Tint and both kinds of brightness are "BASIC".
    bool m_MergeAdvancedOperations; ///< Saturation, contrast and hue are "ADVANCED".
    std::shared_ptr<Engine::Material> m_CurrentMaterial;

private:
    // Which of these are in use depends on the merge flags: the six single states without merging,
    // the last two with it. The others stay false.
    bool m_TintEnabled = false;
    bool m_BrightnessMultiplyEnabled = false;
    bool m_BrightnessAddEnabled = false;
    bool m_SaturationEnabled = false;
    bool m_ContrastEnabled = false;
    bool m_HueEnabled = false;
    bool m_BasicOperation = false;
    bool m_AdvancedOperation = false;
};

class ColorOperationMergeAdvancedBasic : public ColorOperationCore {
protected:
    explicit ColorOperationMergeAdvancedBasic(const Engine::Ref<Engine::Shader>& shader)
        : ColorOperationCore(shader, true) {}
};

} // namespace ColorOperation::Core

namespace ColorOperation {

// Serves the modes that differ only in blend state, which is why it takes a mode while the
// Multiply and Overlay wrappers have theirs fixed by the shader.
class NoAlphaAddColorOperation final : public Core::ColorOperationCore {
public:
    NoAlphaAddColorOperation() : ColorOperationCore(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION) {}

    void SetBlendMode(BlendModeFast::BlendMode mode) { SwitchBlendMode(m_BlendMode, mode); }

private:
    // Empty until the first `SetBlendMode`, since the blend state of a new material is not assumed
    // to match any mode.
    std::optional<BlendModeFast::BlendMode> m_BlendMode;
};

struct MultiplyColorOperation final : Core::ColorOperationCore {
    MultiplyColorOperation() : ColorOperationCore(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION) {}
};

struct OverlayColorOperation final : Core::ColorOperationCore {
    OverlayColorOperation() : ColorOperationCore(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION) {}
};

} // namespace ColorOperation

namespace ColorOperation::MaskShiny::Core {

// Adds two keywords to those of `SetKeys`. They are never merged, so mask and shine can be
// switched apart from each other in every derived wrapper.
class MaskShiny : public ColorOperation::Core::ColorOperationCore {
public:
    void SetShiny(bool enabled) { Switch("SHINY", m_ShinyEnabled, enabled); }
    void SetMask(bool enabled) { Switch("MASK", m_MaskEnabled, enabled); }

protected:
    using ColorOperationCore::ColorOperationCore;

    bool m_ShinyEnabled = false;
    bool m_MaskEnabled = false;
};

// Merging leaves four keywords, or 16 combinations; without it there are eight, or 256.
class MaskShinyMergeAdvancedBasic : public MaskShiny {
protected:
    explicit MaskShinyMergeAdvancedBasic(const Engine::Ref<Engine::Shader>& shader) : MaskShiny(shader, true) {}
};

} // namespace ColorOperation::MaskShiny::Core

namespace ColorOperation::MaskShiny {

// Keeps the six operations as separate keywords, unlike the Multiply and Overlay versions below.
class NoAlphaAddColorOperationShiny final : public Core::MaskShiny {
public:
    NoAlphaAddColorOperationShiny()
        : MaskShiny(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY) {}

    void SetBlendMode(BlendModeFast::BlendMode mode) { SwitchBlendMode(m_BlendMode, mode); }

private:
    // Separate from the mode in `NoAlphaAddColorOperation`, because it describes another material.
    std::optional<BlendModeFast::BlendMode> m_BlendMode;
};

struct MultiplyColorOperationShiny final : Core::MaskShinyMergeAdvancedBasic {
    MultiplyColorOperationShiny()
        : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY) {}
};

struct OverlayColorOperationShiny final : Core::MaskShinyMergeAdvancedBasic {
    OverlayColorOperationShiny()
        : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY) {}
};

} // namespace ColorOperation::MaskShiny

/// Draws with one of the layer blend modes.
class PhotoshopBlendMode final : public ColorOperation::Core::ColorOperationMergeAdvancedBasic {
public:
    // The rest of the keyword is the enumerator's name in capitals, so renaming an enumerator of
    // `_BlendMode` also changes the keyword that the shader must know.
    static constexpr std::string_view modeKeywordPrefix = "BLENDMODES_MODE_";

    PhotoshopBlendMode() : ColorOperationMergeAdvancedBasic(SharedMaterial::Instance().PHOTOSHOP_BLENDMODE) {}

    static const std::string& ToShaderKeyword(BlendModeFast::_BlendMode mode);

    // To be called before the material is first used, as the constructor selects no mode.
    void SetBlendMode(BlendModeFast::_BlendMode mode);
    void SetMask(bool enabled) { Switch("MASK", m_MaskEnabled, enabled); }

private:
    // The keyword to turn off at the next change of mode; without it, the keywords of earlier
    // modes would pile up on the material.
    std::string m_LastShaderKey;
    bool m_MaskEnabled = false;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
