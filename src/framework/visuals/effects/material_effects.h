#pragma once

#include "framework/core/components/update_in_editor_core.h"
#include "framework/visuals/renderers/renderer_wrapper.h"

#include <memory>
#include <string_view>

namespace Engine {
class Texture;
}

namespace Orvalis::Framework::Visuals {

/// Shows its object's renderer through a material of its own for as long as it is enabled.
class MaterialEffect : public Core::UpdateInEditorCore {
public:
    /// Writes the settings that do not change from frame to frame.
    void Refresh();

protected:
    explicit MaterialEffect(std::string_view shader) : m_Shader(shader) {}

    virtual void WriteSettings(Engine::Material& material) const = 0;
    virtual void Advance(Engine::Material& material, float delta) = 0;

    void OnUpdate() final { Advance(*m_Material, GetDeltaTime()); }
    void OnEnable() final;
    void OnDestroy() final;
    void OnDisable() final;

private:
    void TakeOffMaterial();

    std::string_view m_Shader;
    RendererWrapper m_RendererWrapper;
    std::shared_ptr<Engine::Material> m_Material;
    bool m_Inicialized = false;
};

/// An effect with a mask, in which something scrolls. Offsets are in sizes of the texture that scrolls.
class ScrollingEffect : public MaterialEffect {
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::Texture> _Mask;
    float _OffsetXSpeed = 0;
    float _OffsetYSpeed = 0;
    float _OffsetX = 0;
    float _OffsetY = 0;
    bool _BlendModeAdd = false;

protected:
    using MaterialEffect::MaterialEffect;

    void WriteSettings(Engine::Material& material) const override;
    void Advance(Engine::Material& material, float delta) override;
};

/// Scrolls a repeating mask over the picture.
class AlphaMaskBasic final : public ScrollingEffect {
public:
    AlphaMaskBasic() : ScrollingEffect("vexa/AlphaMaskRepeat") {}

private:
    void Advance(Engine::Material& material, float delta) override;
};

/// Turns the picture within its rectangle, and hides the share `_ClipY` of that rectangle from the bottom up.
class ClipRotation final : public MaterialEffect {
public:
    ClipRotation() : MaterialEffect("vexa/anim/ClipRotation") {}

    void Fields(Engine::FieldList& fields) override;

    float _RotationSpeed = 0; ///< Degrees per second, clockwise.
    float _ClipY = 0;
    float _Rotation = 0;

private:
    void WriteSettings(Engine::Material& material) const override;
    void Advance(Engine::Material& material, float delta) override;
};

/// Tiles the picture and scrolls it for ever, behind a mask that stands still.
class InfiniteMove final : public ScrollingEffect {
public:
    static constexpr std::string_view _MainTex = "_MainTex";
    static constexpr std::string_view _MainTex2 = "_MainTex2";
    static constexpr std::string_view K_ALPHA_MASK = "ALPHA_MASK";
    static constexpr std::string_view _OffsetXKey = "_OffsetX";
    static constexpr std::string_view _OffsetYKey = "_OffsetY";
    static constexpr std::string_view _BrightnessKey = "_Brightness";

    InfiniteMove() : ScrollingEffect("vexa/anim/InfiniteMove2") {}

    void Fields(Engine::FieldList& fields) override;

    float _ScaleX = 1;
    float _ScaleY = 1;
    float _Brightness = 1;
    /// An offset that passes x jumps back to y, unless the two are equal.
    Engine::Vector2 ZoneY{0};
    Engine::Vector2 ZoneX{0};

private:
    void WriteSettings(Engine::Material& material) const override;
    void Advance(Engine::Material& material, float delta) override;
};

} // namespace Orvalis::Framework::Visuals
