/*
 * Turns a text into characters with positions, and those into textured quads. `Shape` decodes the
 * text, takes out colour tags and measures each character; `BreakLines` groups the characters into
 * lines, and `Place` gives each its pen position. Advances and line widths are in ems, so a new
 * font size needs new line breaks but no new shaping. Only the constructor with a box runs
 * `Place`, so `Caret` and `BuildQuads` depend on it.
 */
#include "engine/text/text_layout.h"

#include "engine/render/draw_list.h"
#include "engine/render/textures/texture.h"
#include "engine/runtime/encoding/utf.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// Every font gets the same line box with its capitals in the middle, so texts centre alike whatever the typeface.
constexpr float kLineHeight = 1.2f;
// In ems. Keeps rounding from breaking a line in a box that is exactly as wide as its text.
constexpr float kTolerance = 0.001f;
// Each step halves the range, so ten narrow it 1024 times: a range of 20 units ends below 0.02.
constexpr int kShrinkSteps = 10;
constexpr std::u32string_view kColorTag = U"<color=";
constexpr std::u32string_view kColorEndTag = U"</color>";

/// Follows the colour tags of a text. Anything that is not a well-formed tag is ordinary text.
class ColorStack {
public:
    // The base colour is never popped, so `Current` always has one to return.
    explicit ColorStack(const Color& base) : m_Colors{base} {}

    const Color& Current() const { return m_Colors.back(); }

    /// Takes the tag at the front of `text`, if there is one.
    bool ReadTag(std::u32string_view& text) {
        // With only the base colour left, a closing tag has no partner and stays in the text.
        if (text.starts_with(kColorEndTag) && m_Colors.size() > 1) {
            m_Colors.pop_back();
            text.remove_prefix(kColorEndTag.size());
            return true;
        }
        const std::size_t end = text.starts_with(kColorTag) ? text.find(U'>') : text.npos;
        if (end == text.npos)
            return false;
        // In `<color=red>` the bracket is at 10 and the prefix is 7 long, so the three characters
        // `red` are parsed.
        std::optional<Color> color = Color::Parse(ToUtf8(text.substr(kColorTag.size(), end - kColorTag.size())));
        if (!color)
            return false;
        // Scaled by the base colour's alpha, not the enclosing tag's, so fading the text fades
        // tagged parts equally at any depth. A base of 0.5 and a tag of 0.8 give 0.4.
        color->A *= m_Colors.front().A;
        m_Colors.push_back(*color);
        text.remove_prefix(end + 1);
        return true;
    }

private:
    std::vector<Color> m_Colors;
};

/// From (0, 0), bottom left, to (1, 1).
Vector2 Anchor(TextAlignment alignment) {
    // Relies on the alignments being numbered row by row from the top left, three to a row. Index
    // 5 gives column 2 and row 1, hence (1, 0.5).
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = 2 - index / 3;
    return Vector2(column, row) / 2.0f;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_Style(style) {
    if (!m_Style.Font)
        m_Style.Font = Font::Default();
    Shape(text);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : TextLayout(text, style) {
    const Vector2 room = box.Size();
    BreakLines(room.x);
    if (m_Style.AutoSize && !Fits(room))
        ShrinkToFit(room);
    // Tested after shrinking, so it tells whether the text is too large even at the size finally
    // chosen.
    m_Overflows = !Fits(room);
    Place(box);
}

// Does not shrink the text, even if the style asks for `AutoSize`.
Vector2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float width) {
    TextLayout layout(text, style);
    layout.BreakLines(width);
    return layout.Extent();
}

Rect TextLayout::Caret(std::size_t index) const {
    if (m_Characters.empty())
        return {};
    // An index past the end gives the pen of the closing line break, just behind the text: for
    // "ab", any index from 2 up.
    const Vector2 pen = m_Characters[std::min(index, m_Characters.size() - 1)].Pen;
    // Half of what the capitals leave of the line box lies below the baseline: 0.25 ems for a cap
    // height of 0.7.
    const float bottom = pen.y - (kLineHeight - m_Style.Font->CapHeight()) / 2.0f * FontSize();
    return {pen.x, bottom, 0.0f, kLineHeight * FontSize()};
}

std::vector<TextQuad> TextLayout::BuildQuads(float pixelsPerUnit) const {
    std::vector<TextQuad> quads;
    const float size = FontSize();
    const auto addLayer = [&](float outline, Vector2 offset, const std::optional<Color>& color) {
        for (const Character& character : m_Characters) {
            // A line break was never given a glyph; its `Glyph` is only the default.
            if (character.Code == U'\n')
                continue;
            const AtlasGlyph& glyph = m_Style.Font->Picture(character.Glyph, size * pixelsPerUnit, outline);
            if (!glyph.Page)
                continue;
            const Vector2 corner = character.Pen + (offset + glyph.Bounds.Min()) * size;
            // A layer's own colour still takes on the character's alpha, so shadow and outline
            // fade along with it.
            const Color tint = color ? color->WithAlpha(color->A * character.Color.A) : character.Color;
            quads.push_back({Rect{corner.x, corner.y, glyph.Bounds.Width * size, glyph.Bounds.Height * size}, glyph.Uv,
                             tint, glyph.Page});
        }
    };
    // Later quads cover earlier ones, hence shadow, outline, then the text itself. Each layer runs
    // through the whole text, so no outline covers a neighbouring letter.
    if (m_Style.Shadow != Vector2(0.0f))
        addLayer(m_Style.Outline, m_Style.Shadow, m_Style.ShadowColor);
    if (m_Style.Outline > 0.0f)
        addLayer(m_Style.Outline, Vector2(0.0f), m_Style.OutlineColor);
    addLayer(0.0f, Vector2(0.0f), std::nullopt);
    return quads;
}

void TextLayout::Shape(std::string_view text) {
    Font& font = *m_Style.Font;
    // The added line break gives `NextLine` a sure end, and gives even an empty text one character
    // and one line.
    const std::u32string codes = ToUtf32(text) + U'\n';
    ColorStack colors(m_Style.Color);
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (m_Style.RichText && colors.ReadTag(rest))
            continue;
        const char32_t code = rest.front() < U' ' && rest.front() != U'\n' ? U' ' : rest.front();
        rest.remove_prefix(1);

        Character character{code, colors.Current()};
        if (code != U'\n') {
            character.Glyph = font.Find(code);
            character.Advance = font.Advance(character.Glyph);
            // Kerning goes into the previous character's advance, so later steps only have to add
            // up advances.
            if (!m_Characters.empty())
                m_Characters.back().Advance += font.Kerning(m_Characters.back().Glyph, character.Glyph);
        }
        m_Characters.push_back(character);
    }
}

// Finds the line that starts at `begin`. `width` moves on only at visible characters, so spaces at
// the end neither count nor force a break. With a limit of 5 and advances of 1, "abc defg"
// overflows at "e" and goes back to the space: the line ends at index 4 with width 3.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth) const {
    std::optional<Line> upToLastSpace;
    float pen = 0;
    float width = 0;
    for (std::size_t index = begin;; ++index) {
        const Character& character = m_Characters[index];
        if (character.Code == U'\n')
            return {begin, index + 1, width};
        pen += character.Advance;
        if (character.Code == U' ') {
            // Spaces at the start are no place to break, as that would leave a line without
            // visible text.
            if (width > 0.0f)
                upToLastSpace = Line{begin, index + 1, width};
        } else if (pen > maxWidth + kTolerance && index > begin) {
            // Without a space to go back to, the word is cut here and the line marked. Requiring
            // `index > begin` leaves at least one character on each line, or `BreakLines` would
            // never finish.
            return upToLastSpace.value_or(Line{begin, index, width, true});
        } else {
            width = pen;
        }
    }
}

void TextLayout::BreakLines(float width) {
    // Room for the outline is kept on both sides: 200 units at size 20 with an outline of 0.1
    // leave 9.8 ems.
    const float maxWidth =
        m_Style.Wrap ? width / FontSize() - 2.0f * m_Style.Outline : std::numeric_limits<float>::infinity();
    m_Lines.clear();
    for (std::size_t begin = 0; begin < m_Characters.size(); begin = m_Lines.back().End)
        m_Lines.push_back(NextLine(begin, maxWidth));
}

Vector2 TextLayout::Extent() const {
    const float widest = std::ranges::max(m_Lines, {}, &Line::Width).Width;
    // Spacing applies only between lines: three lines at 1.5 are 4 line boxes high. There must be
    // at least one line, so `BreakLines` has to run first.
    const float lines = 1.0f + static_cast<float>(m_Lines.size() - 1) * m_Style.LineSpacing;
    return Vector2(widest + 2.0f * m_Style.Outline, lines * kLineHeight) * FontSize();
}

bool TextLayout::Fits(Vector2 room) const {
    const Vector2 excess = (Extent() - room) / FontSize();
    // A cut word counts as not fitting, so `AutoSize` goes on shrinking until words stay whole.
    return excess.x <= kTolerance && excess.y <= kTolerance && std::ranges::none_of(m_Lines, &Line::SplitsWord);
}

void TextLayout::ShrinkToFit(Vector2 room) {
    float tooLarge = FontSize();
    // The smallest size is taken to fit without a test. If nothing larger fits, the search closes
    // in on `tooLarge` from above and still returns this size.
    float fitting = std::min(m_Style.MinFontSize, tooLarge);
    for (int step = 0; step < kShrinkSteps; ++step) {
        m_Style.FontSize = (fitting + tooLarge) / 2.0f;
        BreakLines(room.x);
        (Fits(room) ? fitting : tooLarge) = FontSize();
    }
    // The last size tried may have been too large, so the lines are broken once more at the chosen
    // one.
    m_Style.FontSize = fitting;
    BreakLines(room.x);
}

void TextLayout::Place(const Rect& box) {
    const float size = FontSize();
    const Vector2 anchor = Anchor(m_Style.Alignment);
    const Vector2 extent = Extent();
    // The anchor shares out the spare room: 40 spare units, centred, put 20 on the left. If the
    // text is too large the room is negative, and centred text sticks out equally on both sides.
    const Vector2 corner = box.Min() + (box.Size() - extent) * anchor;
    m_Bounds = {corner.x, corner.y, extent.x, extent.y};

    const float margin = m_Style.Outline * size;
    // The first baseline lies half a line box plus half a capital below the top: 0.95 ems for a
    // cap height of 0.7.
    float baseline = corner.y + extent.y - (kLineHeight + m_Style.Font->CapHeight()) / 2.0f * size;
    for (const Line& line : m_Lines) {
        // Each line is aligned by its own width within the widest one, inside the outline margins.
        float pen = corner.x + margin + (extent.x - 2.0f * margin - line.Width * size) * anchor.x;
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            m_Characters[index].Pen = {pen, baseline};
            pen += m_Characters[index].Advance * size;
        }
        baseline -= kLineHeight * m_Style.LineSpacing * size;
    }
}

void DrawText(DrawList& list, std::span<const TextQuad> quads, const Material* material, const Matrix4& transform) {
    // Each quad brings its own texture, as one text's glyphs may lie on several atlas pages.
    for (const TextQuad& quad : quads)
        list.AddRect({material, quad.Texture.Get()}, quad.Bounds, quad.Uv, quad.Color, transform);
}

} // namespace Engine
