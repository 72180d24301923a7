/*
 * Checks how text is broken into lines, aligned, sized, coloured and turned into textured quads.
 * Most tests build a TextLayout from a text, a style and a box, then query its lines, bounds or
 * carets. Others call BuildQuads and look up the glyph coverage in the atlas pages, which needs no
 * drawing.
 */
#include "engine/assets/assets.h"
#include "engine/render/textures/texture.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

constexpr Rect kBox{0, 0, 200, 200};

class TextLayoutTest : public Testing::EngineTest {
protected:
    static float Width(std::string_view text, const TextStyle& style = {}) {
        return TextLayout::PreferredSize(text, style).x;
    }

    // Scales the middle of the quad's texture coordinates to a pixel of its page, then searches
    // the page's patches for the one that holds it. Coverage is stored row by row, from the
    // patch's corner. A result of 0 can mean an empty pixel or that no patch covers it.
    static int AlphaAtCentre(const TextQuad& quad) {
        const auto page = quad.Texture.As<CoverageTexture>();
        const Vector2Int centre(quad.Uv.Center() * Vector2(page->Width(), page->Height()));
        for (const auto& [corner, size, coverage] : page->Patches()) {
            // Clamping leaves the point unchanged just when it lies within the patch, from 0 to
            // size - 1 on both axes.
            if (const Vector2Int at = centre - corner; at == glm::clamp(at, Vector2Int(0), size - 1))
                return coverage.at(at.y * size.x + at.x);
        }
        return 0;
    }
};

TEST_F(TextLayoutTest, BreaksAtLineFeedsThenSpacesThenWithinWords) {
    // The box is exactly as wide as "one two", so the trailing spaces in the third case would
    // cause a break if they counted. "a\n\nb\n" has four lines, because the blank line and the one
    // after the last feed count too.
    const Rect box{0, 0, Width("one two"), 500};
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"one two", 1}, {"one two   ", 1}, {"one two one", 2}, {"a\n\nb\n", 4}, {"onetwoonetwoonetwo", 3},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout(text, {}, box);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Bounds().Width, box.Width + 0.01f) << text;
    }
    EXPECT_EQ(TextLayout("one two one", {.Wrap = false}, box).LineCount(), 1);
    // Even with a negative width each line takes one character, so breaking always moves forward.
    EXPECT_EQ(TextLayout("abc", {}, {0, 0, -5, 0}).LineCount(), 3);
}

TEST_F(TextLayoutTest, AlignsLinesAndCentresCapitals) {
    EXPECT_EQ(TextLayout("H", {.Alignment = TextAlignment::BottomLeft}, kBox).Bounds().Min(), Vector2(0));
    // Y grows upward, so the top of the text is at 200. Caret 3 ends the first line; 99 is past
    // the end of the text and is taken as its end, on the shorter second line.
    const TextLayout right("HHH\nH", {.Alignment = TextAlignment::TopRight}, kBox);
    EXPECT_NEAR(right.Bounds().Max().y, 200, 0.01f);
    EXPECT_NEAR(right.Caret(3).X, 200, 0.01f);
    EXPECT_NEAR(right.Caret(99).X, 200, 0.01f);

    for (const char* font : {"Fonts/Label", "Fonts/Title"}) {
        const TextLayout layout("H", {.Font = Assets::Load<Font>(font)}, kBox);
        // Centring goes by the capital's visible shape, in both fonts; the tolerance leaves room
        // for the glyph's pixel edges.
        EXPECT_LT(glm::distance(layout.BuildQuads(1).at(0).Bounds.Center(), kBox.Center()), 1.5f) << font;
    }
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatKeepsWordsWhole) {
    // With AutoSize the FontSize is the upper limit and MinFontSize the lower one. "OK" stays at
    // 60, and the tiny box ends at the minimum and overflows.
    const TextStyle style{.FontSize = 60, .AutoSize = true};
    const TextLayout shrunk("Congratulations", style, kBox);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.Bounds().Width, kBox.Width, 1);
    EXPECT_FALSE(shrunk.Overflows());

    EXPECT_EQ(TextLayout("OK", style, kBox).FontSize(), 60);
    const TextLayout hopeless("Congratulations", style, {0, 0, 20, 10});
    EXPECT_EQ(hopeless.FontSize(), style.MinFontSize);
    EXPECT_TRUE(hopeless.Overflows());
}

TEST_F(TextLayoutTest, ColourTagsNestAndMalformedOnesAreText) {
    // A closing tag returns to the colour around it, so d is red again. The style's alpha
    // multiplies that of the tag, which gives 0.5 throughout.
    const TextLayout layout("a<color=#FF0000FF>b<color=#00FF00>c</color>d</color>e", {.Color = {1, 1, 1, 0.5f}}, kBox);
    std::vector<Color> colors;
    for (const TextQuad& quad : layout.BuildQuads(1))
        colors.push_back(quad.Color);
    const Color plain{1, 1, 1, 0.5f}, red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    EXPECT_THAT(colors, testing::ElementsAre(plain, red, green, red, plain));

    // The width equals that with tags turned off, so the malformed tag is laid out as ordinary
    // characters.
    for (const char* text : {"<color=#zz>a", "<color=#FF0000", "a</color>"})
        EXPECT_EQ(Width(text), Width(text, {.RichText = false})) << text;
}

TEST_F(TextLayoutTest, ShadowAndOutlineAreSolidAndLieBelowTheGlyph) {
    // Outline and shadow are fractions of the font size: at 100 the shadow lies 10 lower, and the
    // outline adds 3 on each side, 6 in width. The quads come in drawing order: shadow, outline,
    // glyph.
    const TextStyle style{.FontSize = 100, .Outline = 0.03f, .Shadow = {0, -0.1f}};
    const std::vector<TextQuad> quads = TextLayout("I", style, kBox).BuildQuads(1);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[0].Bounds.Y, quads[1].Bounds.Y - 10, 0.01f);
    EXPECT_NEAR(quads[1].Bounds.Width, quads[2].Bounds.Width + 6, 1.5f);
    for (const TextQuad& quad : quads)
        EXPECT_EQ(AlphaAtCentre(quad), 255);
}

TEST_F(TextLayoutTest, QuadsSurviveAFullAtlasPage) {
    // This quad is built before the atlas fills up. The long text, outlined and built at scale 8,
    // then forces a new page, and the early quad must still find its glyph on the old one.
    const TextQuad early = TextLayout("I", {}, kBox).BuildQuads(1).at(0);
    const TextLayout large("ABCDEFGHJKLMNOPQRSTUVWXYZ0123456789@%&abcdefghjkmnopqrstuvwxyzI", {.Outline = 0.1f}, kBox);
    const TextQuad late = large.BuildQuads(8).back();

    EXPECT_NE(early.Texture, late.Texture);
    EXPECT_EQ(AlphaAtCentre(early), 255);
    EXPECT_EQ(AlphaAtCentre(late), 255);
}

TEST_F(TextLayoutTest, MissingGlyphsComeFromTheNextFileOrShowAsQuestionMarks) {
    const Ref<Font> font = Assets::Load<Font>("Fonts/Title");
    // Face is the index of the font file that supplied the glyph, so 1 means the second file.
    EXPECT_EQ(font->Find(U'→').Face, 1u);
    EXPECT_EQ(font->Find(U'☃'), font->Find(U'?'));

    AddAsset("Fonts/Broken", R"({"type": "Font", "files": ["/no/such.otf"]})");
    // Loading and measuring are both inside the lambda, so the test accepts the error from either
    // step, as long as it names the file.
    EXPECT_THAT([] { Width("a", {.Font = Assets::Load<Font>("Fonts/Broken")}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("/no/such.otf")));
}

} // namespace
