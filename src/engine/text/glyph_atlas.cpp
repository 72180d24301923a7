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

/// Up to twice the size on screen: linear filtering then gives crisp edges at any fraction of a pixel, and the
/// text may swell a little without going soft.
int RasterSize(float pixelSize) {
    const float wanted = std::max(std::min(2.0f * pixelSize, kLargestOversampledSize), pixelSize);
    const float step = std::floor(std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)) * kSizesPerOctave);
    return static_cast<int>(std::lround(std::exp2(step / kSizesPerOctave)));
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
    const Vector2Int corner = Reserve(bitmap.Size + 2 * kPadding) + kPadding;
    m_Pages.back()->Add({corner, bitmap.Size, bitmap.Coverage});

    // The quad takes in one blank pixel on every side, for the filtered edge to fade out in.
    const Vector2 first(corner - 1);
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
        m_Pages.push_back(std::make_shared<CoverageTexture>(kPageSize, kPageSize));
        m_Cursor = {0, 0};
        m_ShelfHeight = 0;
    }
    const Vector2Int corner = m_Cursor;
    m_Cursor.x += size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return corner;
}

} // namespace Engine
