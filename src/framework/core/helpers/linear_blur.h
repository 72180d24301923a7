#pragma once

#include "engine/math/color.h"

#include <memory>
#include <vector>

namespace Engine {
class PixelTexture;
}

namespace Orvalis::Framework::Core::Helpers {

/// A box blur on the processor, for small pictures. It holds every texture that it reads or makes until it is disposed.
class LinearBlur {
public:
    using Image = std::shared_ptr<Engine::PixelTexture>;

    /// An opaque, blurred copy; the image itself if `iterations` is below 1.
    Image Blur(Image image, int radius, int iterations);
    /// One pass along the rows or the columns. Samples beyond an edge repeat the edge.
    Image OneDimensialBlur(const Image& image, int radius, bool horizontal);
    void Dispose();

private:
    Engine::Color GetPixelWithXCheck(int x, int y) const;
    Engine::Color GetPixelWithYCheck(int x, int y) const;
    void AddPixel(const Engine::Color& pixel) { m_Sum = m_Sum + pixel; }
    void SubstPixel(const Engine::Color& pixel) { m_Sum = m_Sum - pixel; }

    Engine::Color m_Sum = Engine::kClear;
    Image m_SourceImage;
    std::vector<Image> m_BlurredTextures;
};

} // namespace Orvalis::Framework::Core::Helpers
