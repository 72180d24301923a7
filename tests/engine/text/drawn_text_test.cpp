/*
 * Draws text through a camera and checks single pixels of the picture against the blue background.
 */
#include "engine/text/debug_overlay.h"
#include "engine/text/text_mesh.h"
#include "support/drawing_test.h"

using namespace Engine;
using Testing::IsColor;

namespace {

class DrawnTextTest : public Testing::DrawingTest {
protected:
    DrawnTextTest() {
        Spawn(
            R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8, "background": "#0000FF"}}})");
    }
};

TEST_F(DrawnTextTest, AWorldTextReadsTheRightWayRoundAndFollowsItsText) {
    const auto label = Spawn(R"({"components": {"TextMesh": {"text": "I<color=#FF0000>I</color>", "fontSize": 4}}})")
                           ->GetComponent<TextMesh>();
    // The gap between the letters lies in the middle, at x = 270. Mirrored text would swap white
    // and red.
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(220, 480), IsColor("#FFFFFF"));
    EXPECT_THAT(picture.At(270, 480), IsColor("#0000FF"));
    EXPECT_THAT(picture.At(320, 480), IsColor("#FF0000"));

    label->SetText("I");
    // A single letter is centred, so its stroke now covers the former gap.
    EXPECT_THAT(Picture().At(270, 480), IsColor("#FFFFFF"));
}

TEST_F(DrawnTextTest, ADebugLabelLastsForOneFrame) {
    DebugOverlay::Label({.Text = "Time", .Size = {250, 40}, .Indent = 220});
    // This frame still holds the label: yellow text on a backing that dims the blue from FF to 4D,
    // about 0.3 of it. The next picture shows plain background again.
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_THAT(picture.At(224, 936), IsColor("#FFEB04"));
    EXPECT_THAT(picture.At(230, 936), IsColor("#00004D"));
    EXPECT_THAT(Picture().At(230, 936), IsColor("#0000FF"));
}

} // namespace
