#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FieldList;
class GlyphAtlas;
struct AtlasGlyph;

struct GlyphId {
    std::uint32_t Face = 0;
    std::uint32_t Index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// A glyph's coverage, one byte per pixel, bottom row first.
struct GlyphBitmap {
    Vector2Int Size;
    Vector2Int Offset; ///< From the pen to the bottom left corner.
    std::vector<std::uint8_t> Coverage;
};

/// A typeface, as the data asset `{"type": "Font", "files": […]}`. A character comes from the first file that has it;
/// one that none has shows as a question mark. Measures are in ems.
class Font final : public Object {
public:
    Font();
    ~Font() override;

    /// "Fonts/Label". Titles and numbers use "Fonts/Title".
    static Ref<Font> Default();

    void Fields(FieldList& fields) override;

    GlyphId Find(char32_t character);
    float Advance(GlyphId glyph);
    float Kerning(GlyphId left, GlyphId right);
    float CapHeight();

    /// The glyph for a text that shows at `pixelSize` real pixels per em, grown on all sides by `outline` ems.
    const AtlasGlyph& Picture(GlyphId glyph, float pixelSize, float outline);
    /// The glyph at `size` pixels per em, grown on all sides by `outline` pixels.
    GlyphBitmap Rasterize(GlyphId glyph, int size, float outline);

private:
    class Faces;
    Faces& Open();

    std::vector<std::string> m_Files;
    std::unique_ptr<Faces> m_Faces;
    std::unique_ptr<GlyphAtlas> m_Atlas;
};

} // namespace Engine
