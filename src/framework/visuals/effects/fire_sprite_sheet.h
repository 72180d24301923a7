#pragma once

#include "engine/scene/component.h"
#include "framework/visuals/namespaces.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Material;
class Texture;
} // namespace Engine

namespace Orvalis::Framework::Visuals {

struct AnyRenderer;

/// Sets its object's sprite renderer, or else its image, on fire.
class FireSpriteSheet final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// The work of one frame.
    void CallUpdate();

    /// Used, with its shader replaced, in place of a material of the component's own.
    Engine::Ref<Engine::Material> ForceMaterial;
    bool ActiveChange = true; ///< Whether the values below reach the material.
    std::string shader = "vexa/anim/FireSheet";
    float _Alpha = 1;
    float _Value1 = 64; ///< Frames per cycle.
    float _Value2 = 1;  ///< Cycles per second.
    float _Value3 = 1;  ///< Brightness of the flames.
    float _Value4 = 0;  ///< How far the sprite itself gives way to them.

protected:
    void Awake() override { FindImage(); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Update() override { CallUpdate(); }

    void FindImage();
    AnyRenderer Target() const;
    void PutOnMaterial();
    void WriteValues(const AnyRenderer& target, Engine::Material& material);

    Engine::Ref<Engine::Texture> __MainTex2;
    int ShaderChange = 0; ///< 1 while the forced material is known to be on.
    std::shared_ptr<Engine::Material> tempMaterial;
    std::shared_ptr<Engine::Material> defaultMaterial;
    Engine::Ref<Engine::Image> CanvasImage;
    bool _setAtlases = false;
};

} // namespace Orvalis::Framework::Visuals
