/*
 * Renders a small interface into an offscreen window and reads single pixels of the screenshot. A
 * red square over a blue background makes a pixel's color tell whether the square was drawn there.
 */
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

#include <fmt/format.h>

#include <string_view>

using namespace Engine;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class UiDrawingTest : public Testing::UiTest {
protected:
    /// Draws a red square of 100 by 100 with these further fields and components, in the corner of a blue screen.
    Bitmap DrawSquare(std::string_view image, std::string_view components = "") {
        // Both arguments are pasted behind existing JSON entries, so a non-empty one must begin
        // with a comma. The first extends the Image, the second adds components beside it.
        Show(fmt::format(R"(
            "Back": {{"rect": {{"stretch": 0}}, "components": {{"Image": {{"color": "#00F"}}}}}},
            "Square": {{"rect": {{"anchor": 0, "pivot": 0}}, "components": {{"Image": {{"color": "#F00"{}}}{}}}}})",
                         image, components));
        return Graphics::Screenshot();
    }

    Window m_Window{{.Offscreen = true}};
};

TEST_F(UiDrawingTest, FillsAndMasksShowOnlyTheirShare) {
    struct Case {
        std::string_view Image, Components;
        Vector2Int Shown, Hidden;
    };
    // The points lie just inside and outside the expected edge: 0.3 of 100 puts it at 30, between
    // 28 and 32, and a mask padding of 40 leaves 60. The radial 0.375 is 135 degrees, with its
    // edge on the diagonal to the corner at (100, 0).
    const Case cases[] = {
        {R"(, "imageType": "Filled", "fillAmount": 0.3)", "", {28, 95}, {32, 5}},
        {R"(, "imageType": "Filled", "fillAmount": 0.3, "fillMethod": "Vertical")", "", {95, 28}, {5, 32}},
        {R"(, "imageType": "Filled", "fillAmount": 0.375, "fillMethod": "Radial")", "", {97, 8}, {92, 3}},
        {"", R"(, "RectMask": {"padding": [0, 0, 40, 0]})", {58, 50}, {62, 50}},
    };
    for (const auto& [image, components, shown, hidden] : cases) {
        const Bitmap picture = DrawSquare(image, components);
        EXPECT_EQ(picture.At(shown.x, shown.y), kRed) << image << components;
        EXPECT_EQ(picture.At(hidden.x, hidden.y), kBlue) << image << components;
    }
}

TEST_F(UiDrawingTest, GroupsFadeAndDisabledButtonsTurnGrey) {
    // Blue adds no red, so a quarter of 255 remains, about 64.
    EXPECT_NEAR(DrawSquare("", R"(, "CanvasGroup": {"alpha": 0.25})").At(50, 50).R, 64, 1);
    const Pixel grey = DrawSquare("", R"(, "Button": {"interactable": false})").At(50, 50);
    EXPECT_NEAR(grey.R, grey.G, 10);
}

TEST_F(UiDrawingTest, ASlicedSpriteKeepsItsCornersAndFollowsChanges) {
    // The sprite's corners have a radius of 16, which stretching would make 40.
    const Bitmap picture = DrawSquare(R"(, "sprite": "@Sprites/Ui/Rounded")");
    EXPECT_EQ(picture.At(2, 2), kBlue);
    // Pixel (7, 7) lies inside a corner of radius 16 but outside one of radius 40, so it tells the
    // two image types apart.
    EXPECT_EQ(picture.At(7, 7), kRed);

    Find<Image>("Square")->SetType(ImageType::Simple);
    EXPECT_EQ(Graphics::Screenshot().At(7, 7), kBlue);
}

} // namespace
