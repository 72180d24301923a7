#pragma once

#include "engine/math/gradient.h"
#include "framework/animation/time_controler/time_animator_engine.h"
#include "framework/visuals/materials/dynamic_material.h"
#include "framework/visuals/renderers/texture_helper.h"

#include <string>
#include <string_view>

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator::Shiny {

struct ShinySettings {
    float LightSize = 0.25f; ///< The band's width, as a share of its way.
    float LightOnly = 0;     ///< At 1 the sprite only lends its shape: for a shine laid over other pictures.
    float LightBump = 0.18f; ///< How far the sprite's light and dark parts bend the band.
    float Intensity = 1;

    void Fields(Engine::FieldList& fields);
};

/// Writes the shine's properties to the material last given to `SetSettings`, if there is one.
class ShinyWrapper {
public:
    static constexpr std::string_view LITESIZE = "_LightSize";
    static constexpr std::string_view INTENSITY = "_Intensity";
    static constexpr std::string_view ONLYLIGHT = "_OnlyLight";
    static constexpr std::string_view LIGHTBUMP = "_LightBump";
    static constexpr std::string_view DISTORTION = "_Distortion";
    static constexpr std::string_view COLORSHINY = "_ColorShiny";
    static constexpr std::string_view TEXCOORD_ATLAS = "_TexcoordAtlas";

    void SetSettings(const Engine::Ref<Engine::Material>& material, float lightSize, float intensity, float onlyLight,
                     float lightBump, const Engine::Color& colorShiny, const Engine::Vector4& textureCoord);
    void SetTexture(const Engine::Ref<Engine::Texture>& texture);
    void SetColorShiny(const Engine::Color& color);
    void SetDistortion(float distortion);

private:
    Engine::Ref<Engine::Material> m_Material;
};

/// Sweeps a band of light over its object's dynamic material. The shine texture is a map of the way: the band runs
/// from its white to its black.
class ShinyAnimator final : public Animation::TimeControler::TimeAnimatorEngine {
public:
    enum class ShinyType { CLASSIC, LEFT, TOP, CENTER, CUSTOM };

    void Fields(Engine::FieldList& fields) override;

    void Init();
    /// Picks the texture and writes all that does not change during a sweep.
    void SetAllValues();

    ShinyType _ShinyType = ShinyType::CLASSIC;
    /// One that is not built in, nor the remembered one, makes the type `CUSTOM`: so does emptying the field once a
    /// texture of one's own is remembered. An empty field on a fresh animator takes the type's texture.
    Engine::Ref<Engine::Texture> ShinyTexture;
    Engine::Vector2 ShinyMove{1.18f, 0};
    Engine::Gradient ShinyColor;
    ShinySettings Settings;

protected:
    void Awake() override { Init(); }
    void OnEnable() override;
    void UpdateProgress(float progressValue, bool turnOff) override;

private:
    void ChooseTexture();

    Engine::Ref<DynamicMaterial> m_DynamicMaterial;
    ShinyWrapper m_ShinyWrapper;
    Engine::Ref<Engine::Texture> CustomTexture;
    std::string m_LastCodeWraper;
};

/// The built-in shine textures.
struct ShinyShared {
    static const ShinyShared& Instance();

    const Engine::Ref<Engine::Texture>& GetTexture(ShinyAnimator::ShinyType type) const;
    bool IsInDatabase(const Engine::Ref<Engine::Texture>& texture) const;

    Engine::Ref<Engine::Texture> CLASSIC = TextureHelper::LoadRepeating("ShinyClassic");
    Engine::Ref<Engine::Texture> LEFT = TextureHelper::LoadRepeating("ShinyLeft");
    Engine::Ref<Engine::Texture> TOP = TextureHelper::LoadRepeating("ShinyTop");
    Engine::Ref<Engine::Texture> CENTER = TextureHelper::LoadRepeating("ShinyCenter");
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator::Shiny
