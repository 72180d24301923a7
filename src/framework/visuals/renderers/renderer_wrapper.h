#pragma once

#include "framework/visuals/renderers/any_renderer.h"
#include "framework/visuals/renderers/i_renderer_wrapper.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Orvalis::Framework::Visuals {

/// The one renderer of an object: its image, else its sprite renderer, else its raw image.
class RendererWrapper final : public MaterialCore::IRendererWrapper {
public:
    RendererWrapper() = default;
    explicit RendererWrapper(const Engine::Ref<Engine::GameObject>& object) { SetGameObject(object); }

    void SetGameObject(const Engine::Ref<Engine::GameObject>& object) override;
    std::string GetHasCodeWraper() const override;
    Engine::Vector4 GetTextureCoords() const override;
    void SetColor(const Engine::Color& color) override { m_Renderer.SetColor(color); }
    Engine::Color GetColor() const override { return m_Renderer.GetColor(); }
    void SetMaterial(const Engine::Ref<Engine::Material>& material) override { m_Renderer.SetMaterial(material); }
    Engine::Ref<Engine::Material> GetMaterial() const override { return m_Renderer.GetMaterial(); }
    void SetMaterialDefault() override { m_Renderer.SetMaterialDefault(); }

    /// Looks for a renderer again; false when the object has none.
    bool Inicialize();

    /// A raw image has no sprite, but shows the texture of one that it is given.
    Engine::Ref<Engine::Sprite> GetSprite() const;
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);

    /// 0 without a renderer.
    float GetAlpha() const;
    void SetAlpha(float alpha);

    bool IsRendererSupport() const { return m_Renderer.Get() != nullptr; }
    bool IsEmpty() const { return !IsRendererSupport(); }
    bool IsImage() const { return static_cast<bool>(m_Renderer.Image); }
    bool IsSpriteRenderer() const { return static_cast<bool>(m_Renderer.SpriteRenderer); }
    bool IsRawImage() const { return static_cast<bool>(m_Renderer.RawImage); }
    bool IsSubtexture() const;

private:
    /// For the alpha alone, a sprite renderer goes before an image.
    AnyRenderer AlphaRenderer() const;

    AnyRenderer m_Renderer;
    Engine::Ref<Engine::GameObject> m_GameObject;
};

} // namespace Orvalis::Framework::Visuals
