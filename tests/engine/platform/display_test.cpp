/*
 * Checks how windows of several sizes show the 540 by 960 screen, and how points in the window map
 * back to it.
 */
#include "engine/platform/display.h"
#include "support/engine_test.h"

#include <utility>

using namespace Engine;

namespace {

using DisplayTest = Testing::EngineTest;

TEST_F(DisplayTest, AResizedWindowShowsTheSameScreenCentredAndNoLargerThanTheLimit) {
    // 2000 by 1920 is limited by its height: a scale of 2 gives a width of 1080 and leaves (2000 -
    // 1080) / 2 = 460 on each side. In the last two the cap decides: the height is 16000 - 2 *
    // 3904 = 8192, and 8192 * 540 / 960 gives 4608.
    const std::pair<Vector2Int, PixelRect> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{2000, 1920}, {460, 0, 1080, 1920}},
        {{270, 1000}, {0, 260, 270, 480}},
        {{16000, 16000}, {5696, 3904, 4608, kLongestDrawnSide}},
        {{30000, 9000}, {12696, 404, 4608, kLongestDrawnSide}},
    };
    for (const auto& [drawable, viewport] : cases) {
        Display::SetDrawableSize(drawable);
        const Vector2 corner(viewport.X, viewport.Y);
        EXPECT_EQ(Display::Viewport(), viewport);
        EXPECT_EQ(Display::DrawableToScreen(corner), Vector2(0));
        EXPECT_EQ(Display::DrawableToScreen(corner + Vector2(viewport.Width, viewport.Height)), Vector2(540, 960));
    }
}

} // namespace
