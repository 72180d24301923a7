/*
 * Shows interface widgets from scene text, operates them through their methods or by clicks, and
 * checks what appears on the screen. The expected values are mostly rectangles and fill amounts
 * worked out from the sizes in the text. Several tests show a widget again with other fields under
 * the same name, so references are looked up anew after each Show. Faulty settings are expected to
 * throw while the widget is being shown.
 */
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/textures/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/gui/options/toggle_button_widget.h"
#include "game/gui/options/velmor_toggle_widget.h"
#include "game/gui/widgets/level_badge_widget.h"
#include "game/gui/widgets/progress_bar_widget.h"
#include "game/gui/widgets/velmor_progress_bar_widget.h"
#include "support/ui_test.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Gui::Widgets;
using Testing::IsNear;

namespace {

class WidgetsTest : public Testing::UiTest {
protected:
    WidgetsTest() { Orvalis::Game::RegisterGameTypes(); }

    /// A bar of 200 by 20 with these further fields.
    Ref<Quenwick::Gui::ProgressBarWidget> ShowBar(std::string_view fields) {
        // The bar sits in the corner of the screen, so its rectangles start at 0, 0. The fill
        // stretches over the bar and has its pivot at the left edge, from which it grows to the
        // right.
        Show(fmt::format(R"("Bar": {{"rect": {{"anchor": 0, "pivot": 0, "size": [200, 20]}},
            "components": {{"AnimatedProgressBarWidget": {{"m_TargetImage": "Fill", "m_TargetTransform": "Fill", {}}}}},
            "children": {{"Fill": {{"rect": {{"stretch": 0, "pivot": [0, 0.5]}}, "components": {{"Image": {{}}}}}}}}}})",
                         fields));
        return Find<Quenwick::Gui::ProgressBarWidget>("Bar");
    }
};

TEST_F(WidgetsTest, ABarWithStepsSnapsHalvesToTheEvenStep) {
    const auto bar = ShowBar(R"("m_Steps": 5)");
    // Five steps lie at 0, 0.25, 0.5, 0.75 and 1. An amount of 0.625 is 2.5 intervals and goes to
    // 2, while 0.875 is 3.5 and goes to 4, so halves go to the even step. Amounts below 0 are held
    // at 0.
    for (const auto& [amount, shown] : {std::pair{0.6f, 0.5f}, {0.625f, 0.5f}, {0.875f, 1.0f}, {-3.0f, 0.0f}}) {
        bar->OnProgressChange(amount);
        EXPECT_EQ(Find<Image>("Fill")->FillAmount(), shown) << amount;
    }
    // The bar is empty by now, so removing must not take it below 0; adding then gives exactly one
    // step.
    bar->RemoveFill();
    bar->AddFill();
    EXPECT_EQ(bar->FillAmount(), 0.25f);

    EXPECT_THAT([&] { ShowBar(R"("m_Steps": 1)"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("at least two")));
}

TEST_F(WidgetsTest, AResizedBarFollowsItsParentOrItsFixedWidths) {
    ShowBar(R"("m_Type": "Resize", "m_FillAmount": 0.25)");
    // A quarter of 200 is 50, and after the resize a quarter of 400 is 100, without the fill
    // amount being set again.
    EXPECT_THAT(OnScreen("Fill"), IsNear(Rect{0, 0, 50, 20}));
    Find("Bar")->SetSize({400, 20});
    EXPECT_THAT(OnScreen("Fill"), IsNear(Rect{0, 0, 100, 20}));

    ShowBar(R"("m_Type": "Resize", "m_FillAmount": 0.25, "m_FillSizing": "Fixed", "m_MinWidth": 20)");
    // Fixed sizing ignores the parent: a quarter of its width of 200 would be 50.
    EXPECT_FLOAT_EQ(OnScreen("Fill").Width, 40);
}

TEST_F(WidgetsTest, ABarOfSpritesShowsNoneWhenNearlyEmpty) {
    const auto bar = ShowBar(R"("m_Type": "Sprites", "m_Sprites": ["@Sprites/Ui/Disc", "@Sprites/Ui/Ring"])");
    EXPECT_EQ(Find<Image>("Fill")->OverrideSprite(), bar->Sprites().back());
    bar->SetFillAmount(0.2f);
    // With two sprites, 0.2 is less than half a sprite, so the image is hidden through its alpha.
    // An amount of 0.5 makes one whole sprite, and the alpha has to come back with it.
    EXPECT_EQ(Find<Image>("Fill")->DrawAlpha(), 0);
    bar->SetFillAmount(0.5f);
    EXPECT_EQ(Find<Image>("Fill")->OverrideSprite(), bar->Sprites().front());
    EXPECT_EQ(Find<Image>("Fill")->DrawAlpha(), 1);
}

TEST_F(WidgetsTest, ABarAnimatesWhileTheGameStandsStill) {
    // With game time stopped, the animation can advance only on unscaled time.
    Time::SetScale(0);
    const auto bar = ShowBar(R"("m_FillAmount": 0)");
    std::vector<float> heard;
    Await(bar->AnimateFill(0.8f, 0.5f, [&](float value) { heard.push_back(value); }), 0.6);
    EXPECT_GT(heard.size(), 20u);
    // The last value must be exactly the target, with no rounding left over from the frame steps.
    EXPECT_EQ(heard.back(), 0.8f);
    EXPECT_EQ(Find<Image>("Fill")->FillAmount(), 0.8f);
}

TEST_F(WidgetsTest, TheLevelBarIsFilledUpToTheCurrentBadgeAndKeepsNoOldOnes) {
    Show(R"("LevelBar": {"include": "Templates/Widgets/LevelBar"})");
    const auto bar = Find<VelmorProgressBarWidget>("LevelBar");
    bar->SetupLevels(10, 9);
    // The second call has to replace the ten badges of the first; leftovers would lengthen the
    // string of numbers below.
    bar->SetupLevels(5, 2);
    Step();

    const auto badges = bar->GetComponentsInChildren<LevelBadgeWidget>();
    std::string numbers;
    for (const auto& badge : badges) {
        const Ref<Text> number = badge->GetComponentInChildren<Text>();
        numbers += number ? number->GetText() : "-";
    }
    // Levels count from 0, so 2 is the third level. The two badges before it carry no number text
    // and are written as dashes.
    EXPECT_EQ(numbers, "--345");
    EXPECT_EQ(Find<Text>("Progress")->GetText(), "3/5");

    // The mask cuts the fill from the right by its padding, so the visible end is the right edge
    // less that padding. It must meet the centre of the current badge.
    const float fillEnd = OnScreen("Fill").Max().x - Find<RectMask>("Fill")->Padding().z;
    EXPECT_NEAR(fillEnd, Ui::ScreenRect(badges.at(2)->GetComponentInChildren<Image>()->GetRectTransform()).Center().x,
                0.1);
}

TEST_F(WidgetsTest, AnInactiveChildEnlargesAFlexGridButTakesNoCell) {
    Show(R"("Grid": {"rect": {"anchor": 0, "pivot": 0, "size": 320}, "components": {"FlexGrid": {"Spacing": 10}},
        "children": {"A": {"rect": {}}, "B": {"rect": {}, "active": false}, "C": {"rect": {}}, "D": {"rect": {}},
                     "E": {"rect": {}}}})");
    // All five children count for the grid's size, giving 3 by 3 cells of (320 - 2 * 10) / 3 =
    // 100; four would give 2 by 2. The inactive B is then skipped, which makes D the third in the
    // top row and E the first in the next.
    EXPECT_THAT(OnScreen("D"), IsNear(Rect{220, 220, 100, 100}));
    EXPECT_THAT(OnScreen("E"), IsNear(Rect{0, 110, 100, 100}));
}

TEST_F(WidgetsTest, ASmartFitterNeverFallsShortOfItsParent) {
    Show(R"("Parent": {"rect": {"size": 200}, "children": {"Fitted": {"rect": {},
        "components": {"LayoutElement": {"preferredWidth": 50, "preferredHeight": 500},
                       "SmartContentSizeFitter": {"horizontal": true, "vertical": true, "MinSizeAsParent": true}}}}})");
    // The preferred width of 50 is raised to the parent's 200, while the height of 500 is larger
    // already and stays.
    EXPECT_EQ(Find("Fitted")->Size(), Vector2(200, 500));
}

TEST_F(WidgetsTest, ASwitchClickedTwiceQuicklyEndsInTheSecondState) {
    Show(R"("Switch": {"include": "Templates/Ui/Toggle", "components": {"VelmorToggleWidget":
        {"m_Panel": "Track", "m_Handle": "Knob", "m_HandleButton": ".", "m_OffStateImages": ["Off"]}}})");
    Find<Orvalis::Game::Gui::VelmorToggleWidget>("Switch")->Initialize(nullptr);

    Click("Switch");
    Click("Switch");
    // Straight after the second click the knob stands at the right end, so that click completes
    // the first slide before starting its own, which reaches the left end within 0.2 seconds.
    EXPECT_NEAR(OnScreen("Knob").Max().x, OnScreen("Track").Max().x, 1);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(OnScreen("Knob").X, OnScreen("Track").X);
    EXPECT_EQ(Find<Image>("Off")->GetColor(), kWhite);
}

TEST_F(WidgetsTest, AToggleButtonThatIsOnRestsAtTheOffMarker) {
    Show(R"("Toggle": {"rect": {}, "components": {"Image": {}, "Button": {}, "ToggleButtonWidget":
                {"Button": ".", "ButtonToggleImage": "Knob", "PositionOn": "On", "PositionOff": "Off"}},
        "children": {"Knob": {"rect": {}}, "On": {"rect": {"position": -20}}, "Off": {"rect": {"position": 20}}}})");
    Find<Orvalis::Game::Gui::ToggleButtonWidget>("Toggle")->Initialize(nullptr);
    Click("Toggle");
    RunFor(0.15);
    EXPECT_EQ(OnScreen("Knob"), OnScreen("Off"));
}

TEST_F(WidgetsTest, AMeterPaysOnlyWholeMultipliers) {
    const auto showMeter = [&](std::string_view multipliers) {
        Show(fmt::format(R"("Meter": {{"components": {{"RewardMeterWidget": {{"m_Fields": ["A", "B"],
            "m_MultiplierValues": [{}], "m_StayDuration": 9}}}},
            "children": {{"A": {{"components": {{"RewardMeterArea": {{}}}}}},
                          "B": {{"components": {{"RewardMeterArea": {{}}}}}}}}}})",
                         multipliers));
    };
    // A valid meter comes first, so that the failures below can be put down to the multipliers
    // alone.
    showMeter("2, 3");
    // The value 1.999 is close to 2 but must be refused, not rounded.
    for (const std::string_view multipliers : {"2, 2.5", "1.999, 3"}) {
        EXPECT_THAT([&] { showMeter(multipliers); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("whole numbers")))
            << multipliers;
    }
    EXPECT_THAT([&] { showMeter("2"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("at least two")));
}

TEST_F(WidgetsTest, ACountdownNeedsADurationAboveZero) {
    const auto showCountdown = [&](std::string_view duration) {
        Show(fmt::format(R"("Timer": {{"components": {{"CountdownTimerWidget": {{"m_Duration": {}}}}}}})", duration));
    };
    // Half a second is accepted, which shows that the limit is 0 and not a whole second.
    showCountdown("0.5");
    for (const std::string_view duration : {"0", "-1"}) {
        EXPECT_THAT([&] { showCountdown(duration); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("m_Duration must be above 0")))
            << duration;
    }
}

} // namespace
