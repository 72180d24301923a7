/*
 * Lays out a canvas for various display sizes and compares the resulting screen rectangles with
 * figures worked out by hand. Fit sets up the display, replaces the previous scene with a new one
 * and steps two frames so that the scalers can settle; OnScreen then gives the rectangle of an
 * element in pixels. The canvas stretches between a narrowest and a widest aspect ratio, and
 * beyond them margins remain, which bars can cover. The last tests spawn their own objects to
 * check the camera warning and the scalers of scroll items.
 */
#include "engine/platform/display.h"
#include "engine/ui/ui.h"
#include "framework/core/canvas_scaler/canvas_scaler_custom.h"
#include "framework/core/canvas_scaler/element_scalers.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"
#include "support/ui_test.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core;
using namespace Orvalis::Framework::Core::CanvasScaler;
using Testing::IsNear;

namespace {

class CanvasScalerTest : public Testing::EngineTest {
protected:
    CanvasScalerTest() { Orvalis::Framework::RegisterFrameworkTypes(); }

    // `settings` must not be empty, since a comma precedes it in the JSON. Braces are doubled
    // there because the text goes through fmt::format, which puts in `safeArea` as true or false.
    void Fit(const DisplaySettings& display, std::string_view settings, bool safeArea = false) {
        Display::Configure(display);
        // The old scene goes at once, so that two scalers are not at work in the same frames.
        DestroyImmediate(m_Root);
        m_Root = Spawn(fmt::format(R"({{"children": {{
            "Camera": {{"components": {{"Camera": {{"enabled": false}}}}}},
            "Canvas": {{
                "rect": {{"size": [540, 960]}},
                "components": {{
                    "Canvas": {{"camera": "Camera"}},
                    "CanvasScalerCustom": {{"_Canvas": ".", "_Camera": "Camera", "AndroidScreenSafeArea": {},
                        "iOSUseScreenSafeArea": false, "Settings": {{"type": "CanvasScalerSettings", "ID": "CanvasScaler---------A",
                        {}}}}}
                }},
                "children": {{
                    "Square": {{"rect": {{"size": 100}}, "components": {{"ScaleConstantRatio": {{}}}}}},
                    "Cover": {{"rect": {{}}, "components": {{"Image": {{}}, "ScaleImageFullscreen": {{}}}}}}
                }}
            }}
        }}}})",
                                   safeArea, settings));
        Step(2);
    }

    Ref<RectTransform> Find(std::string_view path) const {
        return m_Root->GetTransform()->Find(path).As<RectTransform>();
    }
    Rect OnScreen(std::string_view path) const { return Ui::ScreenRect(*Find(path)); }

    Ref<GameObject> m_Root;
};

TEST_F(CanvasScalerTest, StretchesBetweenTheAspectLimitsAndLeavesMarginsBeyondThem) {
    // The scale has to be 1 before any scaler has run, so this comes ahead of the first Fit.
    EXPECT_EQ(Helpers::ScreenSizeHelper::GetCanvasScale(), Vector3(1));
    struct Case {
        DisplaySettings Display;
        Rect Canvas;
    };
    // The narrowest aspect is 1.59, so a width of 1080 allows a height of about 679, centred in
    // the 1920. At 2000 by 1000 the aspect of 2 fits. At 3000 by 1000 the widest, 2.3, gives 2300
    // and margins of 350.
    const float lowest = 1080 / 1.59f;
    for (const auto& [display, canvas] :
         {Case{{1080, 1920}, {0, (1920 - lowest) / 2, 1080, lowest}}, Case{{2000, 1000}, {0, 0, 2000, 1000}},
          Case{{3000, 1000}, {350, 0, 2300, 1000}}}) {
        Fit(display, R"("BlackBorder": false)");
        EXPECT_THAT(OnScreen("Canvas"), IsNear(canvas));
        // The cover must fill the whole display, margins included, and not just the canvas.
        EXPECT_THAT(OnScreen("Canvas/Cover"), IsNear(Rect::FromMinMax(Vector2(0), Display::Size())));
        EXPECT_NEAR(OnScreen("Canvas/Square").Width, OnScreen("Canvas/Square").Height, 0.01);
        // The canvas is designed 540 wide, so 1080 pixels give a scale of 2.
        EXPECT_FLOAT_EQ(Helpers::ScreenSizeHelper::GetCanvasScale().x, canvas.Width / 540);
    }
}

TEST_F(CanvasScalerTest, BarsCoverExactlyTheMarginsAndReservedStrips) {
    // The strip leaves 1060 - 100 = 960 of height, and 2160 / 960 = 2.25 is within the limits, so
    // no bar but the bottom one is made.
    Fit({2160, 1060}, R"("BlackBorder": true, "ShiftYBottom": 100)");
    EXPECT_THAT(OnScreen("Canvas"), IsNear(Rect{0, 100, 2160, 960}));
    EXPECT_THAT(OnScreen("Canvas/~Bottom"), IsNear(Rect{0, 0, 2160, 100}));
    EXPECT_FALSE(Find("Canvas/~Top") || Find("Canvas/~Left") || Find("Canvas/~Right"));

    // The widest canvas is 960 * 2.3 = 2208, which leaves (3000 - 2208) / 2 = 396 on each side.
    Fit({3000, 960}, R"("BlackBorder": true)");
    EXPECT_THAT(OnScreen("Canvas/~Left"), IsNear(Rect{0, 0, 396, 960}));
    EXPECT_THAT(OnScreen("Canvas/~Right"), IsNear(Rect{2604, 0, 396, 960}));
}

TEST_F(CanvasScalerTest, ShiftsClearOfTheSafeAreasEdges) {
    // The safe area's centre is (1100, 540) and the display's is (1050, 520), so the shift is
    // their difference, (50, 20).
    Fit({.Width = 2100, .Height = 1040, .SafeArea = Rect{100, 40, 2000, 1000}}, R"("BlackBorder": false)", true);
    EXPECT_NEAR(CanvasScalerCustom::Instance()->Shift().x, 50, 0.01);
    EXPECT_NEAR(CanvasScalerCustom::Instance()->Shift().y, 20, 0.01);
}

TEST_F(CanvasScalerTest, WarnsWithoutACamera) {
    Spawn(R"({"components": {"CanvasScalerCustom": {}}})");
    Step();
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre("Camera object not setup"));
}

TEST_F(CanvasScalerTest, ScrollItemsShrinkAndRiseAboveTheStrip) {
    // For the same strip of 96 the two types lift the item by different amounts but shrink it
    // alike.
    for (const auto& [type, lift] : {std::pair{"CanvasScalerAdvanced", 43.2f}, {"CanvasScalerShiftY", 24.0f}}) {
        m_Root = Spawn(fmt::format(R"({{"rect": {{}}, "children": {{"Item": {{"rect": {{}}}}}}, "components": {{
            "Canvas": {{}}, "CanvasScaler": {{}}, "{}": {{"_ShiftYBottom": 96, "_ScrollItems": ["Item"]}}}}}})",
                                   type));
        // Both types are reached through their common base, and Refresh applies the layout without
        // waiting for a frame.
        m_Root->GetComponent<ScrollItemsScaler>()->Refresh();
        EXPECT_FLOAT_EQ(Find("Item")->LocalPosition().y, lift);
        EXPECT_EQ(Find("Item")->LocalScale(), Vector3(0.9f, 0.9f, 1));
    }
}

} // namespace
