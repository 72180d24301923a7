/*
 * Passes colour and material requests on to whichever of the four references counts. `AsGraphic`
 * makes that choice for the other methods: it returns a UI graphic, or null for a sprite renderer
 * or for nothing at all. The callers then test `SpriteRenderer` to tell these two cases apart, so
 * without a live reference the setters fall through without effect.
 */
#include "framework/visuals/renderers/any_renderer.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/visuals/materials/shared_material.h"

#include <fmt/format.h>

using namespace Engine;

namespace Orvalis::Framework::Visuals {

Component* AnyRenderer::Get() const {
    if (Graphic* graphic = AsGraphic())
        return graphic;
    return SpriteRenderer.Get();
}

Color AnyRenderer::GetColor() const {
    if (const Graphic* graphic = AsGraphic())
        return graphic->GetColor();
    return SpriteRenderer ? SpriteRenderer->GetColor() : kWhite;
}

void AnyRenderer::SetColor(const Color& color) const {
    if (Graphic* graphic = AsGraphic())
        graphic->SetColor(color);
    else if (SpriteRenderer)
        SpriteRenderer->SetColor(color);
}

Ref<Material> AnyRenderer::GetMaterial() const {
    if (const Graphic* graphic = AsGraphic())
        return graphic->GetMaterial();
    return SpriteRenderer ? SpriteRenderer->SharedMaterial() : nullptr;
}

// A text is skipped here. The second test of `graphic` keeps that case from falling through to a
// sprite renderer held beside the text.
void AnyRenderer::SetMaterial(const Ref<Material>& material) const {
    Graphic* graphic = AsGraphic();
    if (graphic && graphic != Text.Get())
        graphic->SetMaterial(material);
    else if (!graphic && SpriteRenderer)
        SpriteRenderer->SetSharedMaterial(material);
}

void AnyRenderer::SetMaterialDefault() const {
    if (Graphic* graphic = AsGraphic())
        graphic->SetMaterial(nullptr);
    else if (SpriteRenderer)
        SpriteRenderer->SetSharedMaterial(MaterialCore::SharedMaterial::Instance().ALPHA);
}

std::string AnyRenderer::DescribeLook() const {
    const Ref<Material> material = GetMaterial();
    return fmt::format("{}{}:", material ? fmt::to_string(material.Identity()) : "", ToHtmlDigits(GetColor()));
}

// The sprite renderer is tested before the raw image, or the raw image would win where both are
// alive.
Graphic* AnyRenderer::AsGraphic() const {
    if (Image)
        return Image.Get();
    if (Text)
        return Text.Get();
    return SpriteRenderer ? nullptr : RawImage.Get();
}

// Two digits a channel, padded with a zero: the pixel 255, 128, 0, 255 gives "FF8000FF".
std::string ToHtmlDigits(const Color& color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B, pixel.A);
}

} // namespace Orvalis::Framework::Visuals
