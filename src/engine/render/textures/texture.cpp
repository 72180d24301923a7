#include "engine/render/textures/texture.h"

#include "engine/render/gl/device.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Drawings up to this size get twice the pixels, so that they stay sharp when a layout or a tween enlarges them.
constexpr int kLargestOversampled = 256;
constexpr float kMostPixels = 4096;

std::vector<Bitmap> WithMipmaps(Bitmap full) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(full));
    levels.back().BleedEdges();
    while (levels.back().Width() > 1 || levels.back().Height() > 1) {
        levels.push_back(levels.back().Halved());
        levels.back().BleedEdges();
    }
    return levels;
}

} // namespace

PixelTexture::PixelTexture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height()), m_Pixels(std::move(pixels)) {}

std::vector<Bitmap> PixelTexture::Levels(float) const {
    return {m_Pixels};
}

VectorTexture::VectorTexture(std::string svg, int width, int height) : Texture(width, height), m_Svg(std::move(svg)) {}

std::vector<Bitmap> VectorTexture::Levels(float density) const {
    const int longest = std::max(Width(), Height());
    const float wanted = longest <= kLargestOversampled ? 2 * density : density;
    const float scale = std::min(wanted, kMostPixels / static_cast<float>(longest));
    const auto scaled = [&](int length) { return std::max(RoundToInt(static_cast<float>(length) * scale), 1); };
    return WithMipmaps(Bitmap::FromSvg(m_Svg, scaled(Width()), scaled(Height())));
}

Bitmap RenderTexture::ReadPixels() const {
    Gl::Device* device = Gl::Device::Find();
    return device ? device->Read(*this) : Bitmap(Width(), Height(), Pixel::From(kBlack));
}

} // namespace Engine
