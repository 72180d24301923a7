/*
 * Blurs a picture by sliding a running sum along its rows and then its columns, each pass reading
 * the result of the one before. The source and the sum are members that the sampling methods
 * share, so one object can run only one pass at a time.
 */
#include "framework/core/helpers/linear_blur.h"

#include "engine/render/textures/texture.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Core::Helpers {

LinearBlur::Image LinearBlur::Blur(Image image, int radius, int iterations) {
    for (int i = 0; i < iterations; ++i) {
        image = OneDimensialBlur(image, radius, /*horizontal=*/true);
        image = OneDimensialBlur(image, radius, /*horizontal=*/false);
    }
    return image;
}

LinearBlur::Image LinearBlur::OneDimensialBlur(const Image& image, int radius, bool horizontal) {
    m_SourceImage = image;
    const int lineCount = horizontal ? image->Height() : image->Width();
    const int lineLength = horizontal ? image->Width() : image->Height();
    // The window spans the pixel and `radius` neighbours on both sides: radius 2 gives five
    // samples of weight 0.2.
    const float weight = 1.0f / static_cast<float>(2 * radius + 1);

    Bitmap blurred(image->Width(), image->Height());
    for (int line = 0; line < lineCount; ++line) {
        const auto sample = [&](int at) {
            return horizontal ? GetPixelWithXCheck(at, line) : GetPixelWithYCheck(line, at);
        };
        m_Sum = kClear;
        // Fills the window for pixel 0; the positions before the edge repeat the first pixel.
        for (int at = -radius; at <= radius; ++at)
            AddPixel(sample(at));
        for (int at = 0; at < lineLength; ++at) {
            (horizontal ? blurred.At(at, line) : blurred.At(line, at)) = Pixel::From((m_Sum * weight).WithAlpha(1));
            // Moves the window on by one. At pixel 3 with radius 2 it drops sample 1 and takes in
            // sample 6, so the cost per pixel does not grow with the radius.
            SubstPixel(sample(at - radius));
            AddPixel(sample(at + radius + 1));
        }
    }

    m_BlurredTextures.push_back(m_SourceImage);
    return m_BlurredTextures.emplace_back(std::make_shared<PixelTexture>(std::move(blurred)));
}

// Gives up only this object's shares; a picture that a caller still holds lives on.
void LinearBlur::Dispose() {
    m_SourceImage.reset();
    m_BlurredTextures.clear();
}

Color LinearBlur::GetPixelWithXCheck(int x, int y) const {
    return m_SourceImage->Pixels().At(std::clamp(x, 0, m_SourceImage->Width() - 1), y).ToColor();
}

Color LinearBlur::GetPixelWithYCheck(int x, int y) const {
    return m_SourceImage->Pixels().At(x, std::clamp(y, 0, m_SourceImage->Height() - 1)).ToColor();
}

} // namespace Orvalis::Framework::Core::Helpers
