#include "engine/text/glyph_atlas.h"

#include "engine/render/textures/texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 2;
constexpr float kSizesPerOctave = 4;
constexpr float kSmallestSize = 12;
constexpr float kLargestSize = 256;
constexpr float kLargestOversampledSize = 128;
constexpr float kWidestOutline = 0.5f;
constexpr Pixel kBlank{255, 255, 255, 0};

/// Up to twice the size on screen: linear filtering then gives crisp edges at any fraction of a pixel, and the
/// text may swell a little without going soft.
int RasterSize(float pixelSize) {
    const float wanted = std::max(std::min(2.0f * pixelSize, kLargestOversampledSize), pixelSize);
    const float step = std::floor(std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)) * kSizesPerOctave);
    return static_cast<int>(std::lround(std::exp2(step / kSizesPerOctave)));
}

Bitmap ToPaddedPixels(const GlyphBitmap& glyph) {
    Bitmap pixels(glyph.Size.x + 2 * kPadding, glyph.Size.y + 2 * kPadding, kBlank);
    for (int y = 0; y < glyph.Size.y; ++y) {
        for (int x = 0; x < glyph.Size.x; ++x)
            pixels.At(x + kPadding, y + kPadding).A = glyph.Coverage[y * glyph.Size.x + x];
    }
    return pixels;
}

} // namespace

const AtlasGlyph& GlyphAtlas::Get(Font& font, GlyphId glyph, float pixelSize, float outline) {
    const int size = RasterSize(pixelSize);
    const float radius = std::clamp(outline, 0.0f, kWidestOutline) * static_cast<float>(size);
    const std::tuple key(glyph, size, radius);
    auto known = m_Glyphs.find(key);
    if (known == m_Glyphs.end())
        known = m_Glyphs.emplace(key, Pack(font.Rasterize(glyph, size, radius), size)).first;
    return known->second;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap, int size) {
    if (bitmap.Coverage.empty())
        return {};
    const Bitmap pixels = ToPaddedPixels(bitmap);
    const Vector2Int corner = Reserve({pixels.Width(), pixels.Height()});
    m_Pages.back()->Paste(pixels, corner.x, corner.y);

    // The quad takes in one blank pixel on every side, for the filtered edge to fade out in.
    const Vector2 first(corner + kPadding - 1);
    const Vector2 span(bitmap.Size + 2);
    const Vector2 offset = Vector2(bitmap.Offset - 1) / static_cast<float>(size);
    const Vector2 extent = span / static_cast<float>(size);
    constexpr float kTexel = 1.0f / kPageSize;
    return {Rect{offset.x, offset.y, extent.x, extent.y}, Rect::FromMinMax(first * kTexel, (first + span) * kTexel),
            m_Pages.back()};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    if (m_Cursor.x + size.x > kPageSize)
        m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    if (m_Pages.empty() || m_Cursor.y + size.y > kPageSize) {
        m_Pages.push_back(std::make_shared<PixelTexture>(Bitmap(kPageSize, kPageSize, kBlank)));
        m_Cursor = {0, 0};
        m_ShelfHeight = 0;
    }
    const Vector2Int corner = m_Cursor;
    m_Cursor.x += size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return corner;
}

} // namespace Engine
