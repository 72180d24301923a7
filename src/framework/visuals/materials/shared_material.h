#pragma once

#include "engine/render/materials/material.h"
#include "framework/visuals/materials/blend_mode_fast.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {

/// The materials that all renderers share, and the shaders from which a renderer's own are made. The interface cannot
/// be drawn without them: one that is missing or cannot be read ends the launch with its error, which `Instance`
/// then throws.
class SharedMaterial {
public:
    using MaterialRef = Engine::Ref<Engine::Material>;
    using ShaderRef = Engine::Ref<Engine::Shader>;

    /// Loads everything on its first use.
    static const SharedMaterial& Instance();

    /// A value outside the enumeration counts as `Alpha`.
    const MaterialRef& GetFast(BlendModeFast::BlendMode mode) const;
    const MaterialRef& GetTint(BlendModeFast::BlendMode mode) const;
    const MaterialRef& GetMaskTint(BlendModeFast::BlendMode mode) const;

    MaterialRef FILL = Load("Materials/Default/Fill");
    MaterialRef NO_ALPHA = Load("Materials/Default/NoAlpha");
    MaterialRef ALPHA = Load("Materials/Default/Alpha");
    MaterialRef ADDITIVE = Load("Materials/Default/Additive");
    MaterialRef MULTIPLY = Load("Materials/Default/Multiply");
    MaterialRef OVERLAY = Load("Materials/Default/Overlay");
    MaterialRef NO_ALPHA_TINT = Load("Materials/Tint/NoAlphaTint");
    MaterialRef ALPHA_TINT = Load("Materials/Tint/AlphaTint");
    MaterialRef ADDITIVE_TINT = Load("Materials/Tint/AdditiveTint");
    MaterialRef MULTIPLY_TINT = Load("Materials/Tint/MultiplyTint");
    MaterialRef OVERLAY_TINT = Load("Materials/Tint/OverlayTint");
    MaterialRef NO_ALPHA_TINT_MASK = Load("Materials/Tint/Mask/NoAlphaMask");
    MaterialRef ALPHA_TINT_MASK = Load("Materials/Tint/Mask/AlphaMask");
    MaterialRef ADDITIVE_TINT_MASK = Load("Materials/Tint/Mask/AdditiveMask");
    MaterialRef MULTIPLY_TINT_MASK = Load("Materials/Tint/Mask/MultiplyMask");
    MaterialRef OVERLAY_TINT_MASK = Load("Materials/Tint/Mask/OverlayMask");

    ShaderRef SHADER_NO_ALPHA_ADD_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/NoAlphaAdditive");
    ShaderRef SHADER_MUTIPLY_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/Multiply");
    ShaderRef SHADER_OVERLAY_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/Overlay");
    ShaderRef SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY =
        FindShader("DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive");
    ShaderRef SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY =
        FindShader("DynamicMaterial/ColorOperation/MaskShiny/Multiply");
    ShaderRef SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY =
        FindShader("DynamicMaterial/ColorOperation/MaskShiny/Overlay");
    ShaderRef PHOTOSHOP_BLENDMODE = FindShader("DynamicMaterial/PhotoshopBlendModes");

    std::shared_ptr<Engine::Material> MATERIAL_DEFAULT_SPRITE = MakeMaterial("Sprites/Default");

    /// A new material from the shader of that name, for the caller to own. A shader that is missing or cannot be read
    /// ends the launch, as in `Instance`.
    static std::shared_ptr<Engine::Material> MakeMaterial(std::string_view shader);

private:
    static MaterialRef Load(const std::string& path);
    static ShaderRef FindShader(std::string_view name);
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
