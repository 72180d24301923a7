#pragma once

#include "engine/math/rect.h"
#include "engine/text/text_style.h"

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class DrawList;
class Material;
class Texture;

/// One glyph, outline or shadow: a rectangle of a white texture, to be tinted and alpha-blended.
struct TextQuad {
    Rect Bounds;
    Rect Uv;
    Engine::Color Color;
    Ref<Engine::Texture> Texture;
};

/// A UTF-8 text broken into lines and placed in a box (y up). It needs no GL and does not depend on the resolution.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The room that a text needs at the style's full font size when its lines may be `width` long.
    static Vector2 PreferredSize(std::string_view text, const TextStyle& style,
                                 float width = std::numeric_limits<float>::infinity());

    /// The font size after automatic sizing.
    float FontSize() const { return m_Style.FontSize; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }
    /// The rectangle that the lines take.
    const Rect& Bounds() const { return m_Bounds; }
    bool Overflows() const { return m_Overflows; }
    /// A line of no width before the character with this index, or behind the last. Tags do not count.
    Rect Caret(std::size_t index) const;

    /// The quads in drawing order, with glyphs that are sharp at `pixelsPerUnit` real pixels per unit of the box.
    /// They stay valid for as long as the font lives.
    std::vector<TextQuad> BuildQuads(float pixelsPerUnit) const;

private:
    struct Character {
        char32_t Code = 0;
        Engine::Color Color;
        GlyphId Glyph;
        float Advance = 0; ///< In ems, with the kerning towards the next character.
        Vector2 Pen;       ///< On the baseline.
    };

    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0; ///< In ems, without trailing spaces.
        bool SplitsWord = false;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    void Shape(std::string_view text);
    Line NextLine(std::size_t begin, float maxWidth) const;
    void BreakLines(float width);
    Vector2 Extent() const;
    bool Fits(Vector2 room) const;
    void ShrinkToFit(Vector2 room);
    void Place(const Rect& box);

    TextStyle m_Style;
    std::vector<Character> m_Characters; ///< Ends with a line feed, which gives the last caret its place.
    std::vector<Line> m_Lines;
    Rect m_Bounds;
    bool m_Overflows = false;
};

/// Adds the quads, moved by `transform`. A null material is the default one.
void DrawText(DrawList& list, std::span<const TextQuad> quads, const Material* material = nullptr,
              const Matrix4& transform = Matrix4(1));

} // namespace Engine
