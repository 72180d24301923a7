/*
 * Works out which part of its texture a sprite covers, for images and sprite renderers alike, and
 * loads repeating textures. The public overloads only fetch the sprite and leave the rest to
 * `UvOf`, `IsPart` and `ToVector`; for a raw image the answers are fixed.
 */
#include "framework/visuals/renderers/texture_helper.h"

#include "engine/assets/assets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals::TextureHelper {
namespace {

Rect UvOf(const Ref<Sprite>& sprite) {
    return sprite && sprite->GetTexture() ? sprite->UvRect() : kUnitRect;
}

// Compares sizes only: a 64 by 64 sprite in a 256 by 256 texture is a part, one of 256 by 256 is
// not.
bool IsPart(const Ref<Sprite>& sprite) {
    if (!sprite || !sprite->GetTexture())
        return false;
    const Texture& texture = *sprite->GetTexture();
    return sprite->Size() != Vector2(texture.Width(), texture.Height());
}

// The last two numbers are a size, not the far corner: a rectangle from (0.25, 0.5) to (0.5, 1)
// gives 0.25, 0.5, 0.25, 0.5.
Vector4 ToVector(const Rect& rect) {
    return {rect.Min(), rect.Size()};
}

} // namespace

bool IsSubTexture(const Image& image) {
    return IsPart(image.GetSprite());
}

bool IsSubTexture(const SpriteRenderer& renderer) {
    return IsPart(renderer.GetSprite());
}

bool IsSubTexture(const RawImage&) {
    return false;
}

Rect GetUVInAtlas(const Image& image) {
    return UvOf(image.GetSprite());
}

Rect GetUVInAtlas(const SpriteRenderer& renderer) {
    return UvOf(renderer.GetSprite());
}

Vector4 GetUvInAtlasVector4(const Image& image) {
    return ToVector(GetUVInAtlas(image));
}

Vector4 GetUvInAtlasVector4(const SpriteRenderer& renderer) {
    return ToVector(GetUVInAtlas(renderer));
}

Vector4 GetUvInAtlasVector4(const RawImage&) {
    return kWholeTexture;
}

Ref<Texture> LoadRepeating(const std::string& name) {
    const Ref<Texture> texture = Assets::TryLoad<Texture>("Sprites/Visuals/" + name);
    if (texture)
        texture->SetRepeats(true);
    return texture;
}

} // namespace Orvalis::Framework::Visuals::TextureHelper
