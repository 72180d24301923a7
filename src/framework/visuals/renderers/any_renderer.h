#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/visuals/namespaces.h"

#include <string>

namespace Engine {
class Component;
class Graphic;
class Image;
class Material;
class RawImage;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Orvalis::Framework::Visuals {

/// A renderer of one of four kinds. The first of the references that is alive counts.
struct AnyRenderer {
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
    Engine::Ref<Engine::RawImage> RawImage;

    /// Null when none is alive.
    Engine::Component* Get() const;

    Engine::Color GetColor() const;
    void SetColor(const Engine::Color& color) const;
    void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }

    Engine::Ref<Engine::Material> GetMaterial() const;
    /// A text keeps its own.
    void SetMaterial(const Engine::Ref<Engine::Material>& material) const;
    void SetMaterialDefault() const;

    /// The material and the colour, as the start of a state signature.
    std::string DescribeLook() const;

private:
    /// Null when the one that counts is a sprite renderer.
    Engine::Graphic* AsGraphic() const;
};

/// "RRGGBBAA", in capitals.
std::string ToHtmlDigits(const Engine::Color& color);

} // namespace Orvalis::Framework::Visuals
