#pragma once

#include "engine/tween/tween.h"
#include "framework/core/components/update_in_editor_core.h"
#include "framework/visuals/materials/blend_mode_fast.h"
#include "framework/visuals/renderers/i_renderer_wrapper.h"

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Orvalis::Framework::Visuals::DynamicMaterial {

namespace Material::Core {
class DynamicShaderCore;
}

/// Gives its object's renderer a look made of a few values. It takes over the renderer's colour, and keeps `Color` and
/// that colour in step whichever of them is changed.
///
/// The public fields may be written directly: every frame looks for changes. For every number, 0 means no change.
class DynamicMaterial : public Core::UpdateInEditorCore {
public:
    DynamicMaterial();
    ~DynamicMaterial() override;

    void Fields(Engine::FieldList& fields) override;

    /// An offset is added to the field and leaves it as it is; that is for animators.
    void SetSaturation(float value, bool offset);
    void SetHue(float value, bool offset);
    void SetBrightnessAddictive(float value, bool offset);
    void SetBrightnessMultiply(float value, bool offset);
    void SetContrast(float value, bool offset);

    void SetColor(const Engine::Color& color);
    void SetAlpha(float alpha) { SetColor(Color.WithAlpha(alpha)); }
    void SetMaskGui(bool enabled);
    /// Ignored while the component is disabled.
    void SetShiny(bool enabled);
    void SetBlendMode(BlendModeFast::BlendMode mode);
    void SetBlendMode(BlendModeFast::_BlendMode mode);
    void SetAllValues();

    /// Each of these ends the colour tween before it where it is.
    Engine::Tween DoColor(const Engine::Color& target, float duration, float delay);
    Engine::Tween DoAlpha(float alpha, float duration, float delay);
    Engine::Color GetterColorHelper() const { return Color; }
    void SetGetterColorHelper(const Engine::Color& color) { SetColor(color); }

    /// All values as one text, such as "On|Alpha|0|FFFFFFFF|0|0|0|0|Off". A bad code logs a warning, and gives way to
    /// the code of the fields as far as they were read.
    void SetColorCode(std::string code);
    std::string GetColorCode() const;
    /// Brings the fields and `ColorCode` into agreement after either was edited.
    void ColorCodeValidate();
    /// A number that changes with the fields.
    float GetColorCodeFast() const;

    /// Looks for a colour changed from outside: every frame for a second after a change, else once a second.
    void CheckColorDiff();

    MaterialCore::IRendererWrapper& GetRendererWrapper();
    Engine::Ref<Engine::Material> GetMaterial();

    bool FastBlendModes = true; ///< Whether `BlendMode` or `_BlendMode` applies.
    BlendModeFast::BlendMode BlendMode = BlendModeFast::BlendMode::Alpha;
    BlendModeFast::_BlendMode _BlendMode = BlendModeFast::_BlendMode::Screen;
    float Saturation = 0; ///< -1 is grey.
    Engine::Color Color = Engine::kWhite;
    float Hue = 0; ///< 1 is half the colour wheel.
    float BrightnessAddictive = 0;
    float BrightnessMultiply = 0; ///< -1 is black.
    float Contrast = 0;
    bool MaskEnabled = false; ///< Cuts the sprite out along its outline, in every blend mode.
    std::string ColorCode;

protected:
    void OnUpdate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnDisable() override;

    virtual std::unique_ptr<MaterialCore::IRendererWrapper> CreateRendererWrapper() const;

    std::unique_ptr<MaterialCore::IRendererWrapper> m_RendererWrapper;

private:
    /// Logs a warning and returns false for a code that does not read.
    bool TryColorCode(const std::string& code);
    void ApplyColorCode(const std::string& code, std::span<const std::string> parts);
    /// The core while the component is enabled and has one; null while it is disabled, and when the shared materials
    /// that the core starts from failed to load (which ends the launch).
    MaterialCore::DynamicShaderCore* EnabledCore() const;
    /// Remembers the colour too, so that CheckColorDiff does not take it for a change from outside.
    void ColorRenderer();
    void KillColorTween();

    std::unique_ptr<MaterialCore::DynamicShaderCore> m_DynamicShaderCore;
    bool m_TweenerInProgress = false;
    std::string m_LastColorCode;
    Engine::Color m_LastColor = Engine::kWhite;
    float m_CheckColorDiftTime = 0;
    float m_CheckImidialtyTime = 0;
    bool m_Enabled = false;
    float m_OffsetSaturation = 0;
    float m_OffsetHue = 0;
    float m_OffsetBrightnessAddictive = 0;
    float m_OffsetBrightnessMultiply = 0;
    float m_OffsetContrast = 0;
    float m_FastHash = std::numeric_limits<float>::max();
};

/// One look, and one colour, for all the renderers of an object tree. Texts take only the colour.
class DynamicMaterialGroup final : public DynamicMaterial {
public:
    void Fields(Engine::FieldList& fields) override;

    std::vector<Engine::Ref<Engine::GameObject>> IgnoreGameObjects;

protected:
    void OnEnable() override;
    std::unique_ptr<MaterialCore::IRendererWrapper> CreateRendererWrapper() const override;
    Core::UpdateExecutionOrder OnUpdateExecutionOrder() const override {
        return Core::UpdateExecutionOrder::OnBeforeUpdate;
    }
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial
