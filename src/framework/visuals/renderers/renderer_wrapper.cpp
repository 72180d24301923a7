/*
 * Finds the renderer of one object and passes colour, alpha and sprite requests on to it.
 * `SetGameObject` fills `m_Renderer` through `Inicialize`, and the other methods use what it holds
 * without searching again. Texts are not looked for, so an object that shows only a text counts as
 * empty.
 */
#include "framework/visuals/renderers/renderer_wrapper.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/runtime/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/visuals/renderers/texture_helper.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals {

// Another object drops the old references; the same one keeps them, and `Inicialize` then searches
// only for what is absent.
void RendererWrapper::SetGameObject(const Ref<GameObject>& object) {
    if (std::exchange(m_GameObject, object) != object)
        m_Renderer = {};
    Inicialize();
}

std::string RendererWrapper::GetHasCodeWraper() const {
    const Ref<Sprite> sprite = GetSprite();
    const std::string spritePart =
        sprite ? fmt::format("{}{}", std::hash<Ref<Texture>>()(sprite->GetTexture()), std::hash<Ref<Sprite>>()(sprite))
               : "null";
    return Format("{0}{1}{2}{3}{4}", m_Renderer.DescribeLook(), IsImage(), IsSpriteRenderer(), IsRawImage(),
                  spritePart);
}

Vector4 RendererWrapper::GetTextureCoords() const {
    if (!IsSubtexture())
        return TextureHelper::kWholeTexture;
    // `IsSubtexture` is true only with an image or a sprite renderer, so one of the two can be
    // dereferenced here.
    return IsImage() ? TextureHelper::GetUvInAtlasVector4(*m_Renderer.Image)
                     : TextureHelper::GetUvInAtlasVector4(*m_Renderer.SpriteRenderer);
}

bool RendererWrapper::Inicialize() {
    const auto fetch = [this]<class T>(Ref<T>& renderer) {
        if (!renderer && m_GameObject)
            renderer = m_GameObject->GetComponent<T>();
        return static_cast<bool>(renderer);
    };
    // The chain stops at the first kind found. A later call can still pick up an image added after
    // a sprite renderer was found, and both are then held.
    return fetch(m_Renderer.Image) || fetch(m_Renderer.SpriteRenderer) || fetch(m_Renderer.RawImage);
}

Ref<Sprite> RendererWrapper::GetSprite() const {
    if (IsImage())
        return m_Renderer.Image->GetSprite();
    return IsSpriteRenderer() ? m_Renderer.SpriteRenderer->GetSprite() : nullptr;
}

void RendererWrapper::SetSprite(const Ref<Sprite>& sprite) {
    if (IsImage())
        m_Renderer.Image->SetSprite(sprite);
    else if (IsSpriteRenderer())
        m_Renderer.SpriteRenderer->SetSprite(sprite);
    else if (IsRawImage())
        m_Renderer.RawImage->SetTexture(sprite ? sprite->GetTexture() : nullptr);
}

// Without a renderer `GetColor` gives white, so the empty case is answered before it is asked.
float RendererWrapper::GetAlpha() const {
    return IsEmpty() ? 0 : AlphaRenderer().GetColor().A;
}

void RendererWrapper::SetAlpha(float alpha) {
    AlphaRenderer().SetAlpha(alpha);
}

bool RendererWrapper::IsSubtexture() const {
    if (IsImage())
        return TextureHelper::IsSubTexture(*m_Renderer.Image);
    return IsSpriteRenderer() && TextureHelper::IsSubTexture(*m_Renderer.SpriteRenderer);
}

// The copy holds the sprite renderer alone, as `AnyRenderer` would otherwise choose an image held
// beside it.
AnyRenderer RendererWrapper::AlphaRenderer() const {
    return IsSpriteRenderer() ? AnyRenderer{.SpriteRenderer = m_Renderer.SpriteRenderer} : m_Renderer;
}

} // namespace Orvalis::Framework::Visuals
