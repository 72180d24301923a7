#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/visuals/namespaces.h"

#include <string>

namespace Engine {
class GameObject;
class Material;
} // namespace Engine

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {

/// The colour and material of whatever shows an object. Without a renderer, setters do nothing and getters give white
/// or nothing.
class IRendererWrapper {
public:
    virtual ~IRendererWrapper() = default;

    /// Looks for the renderers, and keeps to those that it finds now.
    virtual void SetGameObject(const Engine::Ref<Engine::GameObject>& object) = 0;
    /// A text that changes whenever the renderer, its material, colour or sprite does.
    virtual std::string GetHasCodeWraper() const = 0;
    /// Where the sprite lies in its texture: x, y, width and height, from 0 to 1.
    virtual Engine::Vector4 GetTextureCoords() const = 0;
    virtual void SetColor(const Engine::Color& color) = 0;
    virtual Engine::Color GetColor() const = 0;
    virtual void SetMaterial(const Engine::Ref<Engine::Material>& material) = 0;
    virtual Engine::Ref<Engine::Material> GetMaterial() const = 0;
    virtual void SetMaterialDefault() = 0;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
