#pragma once

#include "framework/visuals/renderers/any_renderer.h"
#include "framework/visuals/renderers/i_renderer_wrapper.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {

/// Every active text, image, raw image and sprite renderer of an object tree. Setters reach them all; getters ask the
/// root's own renderer or, if it has none, the first one found.
class RendererWrapperGroup final : public IRendererWrapper {
public:
    /// The renderers of the ignored objects, but not those of their descendants, are left out.
    explicit RendererWrapperGroup(std::vector<Engine::Ref<Engine::GameObject>> ignored = {})
        : m_IgnoringGameObjects(std::move(ignored)) {}

    void SetGameObject(const Engine::Ref<Engine::GameObject>& object) override;
    std::string GetHasCodeWraper() const override;
    Engine::Vector4 GetTextureCoords() const override;
    void SetColor(const Engine::Color& color) override;
    Engine::Color GetColor() const override { return First().GetColor(); }
    void SetMaterial(const Engine::Ref<Engine::Material>& material) override;
    Engine::Ref<Engine::Material> GetMaterial() const override { return First().GetMaterial(); }
    /// Also gives each renderer back the colour that it was found with.
    void SetMaterialDefault() override;

    /// Collects the renderers anew.
    void Inicialize();
    Engine::Ref<Engine::Sprite> GetSprite() const { return nullptr; }
    void SetAlpha(float alpha);

private:
    struct RendererPair : AnyRenderer {
        Engine::Color DefaultColor;

        void Restore() const;
    };

    template <class T>
    void Collect(Engine::Ref<T> AnyRenderer::* kind);
    RendererPair First() const { return m_Renderes.empty() ? RendererPair() : m_Renderes.front(); }

    std::vector<RendererPair> m_Renderes;
    Engine::Ref<Engine::GameObject> m_GameObject;
    std::vector<Engine::Ref<Engine::GameObject>> m_IgnoringGameObjects;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
