#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/text/font.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

class CoverageTexture;
class Texture;

struct AtlasGlyph {
    Rect Bounds; ///< From the pen, in ems.
    Rect Uv;
    Ref<Texture> Page; ///< Empty for a glyph with nothing to draw.
};

/// The pictures of one font's glyphs, drawn on demand and packed into white textures. Nothing is ever evicted, so
/// quads stay valid; the sizes come from a short ladder, which bounds the memory.
class GlyphAtlas {
public:
    /// The glyph for a text that shows at `pixelSize` real pixels per em, grown by `outline` ems.
    const AtlasGlyph& Get(Font& font, GlyphId glyph, float pixelSize, float outline);

private:
    AtlasGlyph Pack(const GlyphBitmap& bitmap, int size);
    Vector2Int Reserve(Vector2Int size);

    std::map<std::tuple<GlyphId, int, float>, AtlasGlyph> m_Glyphs;
    std::vector<std::shared_ptr<CoverageTexture>> m_Pages;
    Vector2Int m_Cursor; ///< The next free corner on the last page.
    int m_ShelfHeight = 0;
};

} // namespace Engine
