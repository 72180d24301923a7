/*
 * Sends pointer, wheel, text and key events to interfaces built from JSON and checks what they
 * hit, move or report. Elements sit around the center of the screen unless placed elsewhere, so
 * one point reaches most of them. Listeners count clicks or store results in variables that the
 * tests then compare.
 */
#include "engine/platform/display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

using namespace Engine;

namespace {

// The middle of a screen of 540 by 960, where an element with an empty rect is centered.
const Vector2 kCenter{270, 480};

class UiPointerTest : public Testing::UiTest {
protected:
    void CountClicks(std::string_view name) {
        Find<Button>(name)->OnClick.Add([this] { ++m_Clicks; });
    }

    int m_Clicks = 0;
};

TEST_F(UiPointerTest, TheTopmostWillingGraphicIsHit) {
    // Over covers Under exactly, so the name that is hit tells whether Over took the pointer. Both
    // are 100 wide and span x from 220 to 320. A mask padding of 40 ends at 280 and keeps the
    // center at 270, while 60 ends at 260 and cuts it off, unless the image is not maskable. Being
    // transparent does not stop a hit.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("components": {"Image": {}})", "Over"},
        {R"("components": {"Image": {"color": "#0000"}, "CanvasGroup": {"alpha": 0}})", "Over"},
        {R"("components": {"Image": {}, "RectMask": {"padding": [0, 0, 40, 0]}})", "Over"},
        {R"("components": {"Image": {"maskable": false}, "RectMask": {"padding": [0, 0, 60, 0]}})", "Over"},
        {R"("components": {"Image": {}, "RectMask": {"padding": [0, 0, 60, 0]}})", "Under"},
        {R"("components": {"Image": {"raycastTarget": false}})", "Under"},
        {R"("components": {"Image": {"enabled": false}})", "Under"},
        {R"("components": {"Image": {}, "CanvasGroup": {"blocksRaycasts": false}})", "Under"},
        {R"("components": {"Image": {}, "Canvas": {"sortOrder": -1}})", "Under"},
        {R"("components": {"Image": {}, "Canvas": {"enabled": false}})", "Under"},
        {R"("components": {"Image": {}, "Canvas": {"receivesPointer": false}})", "Under"},
        {R"("components": {"Image": {}}, "active": false)", "Under"},
        {R"("components": {"Image": {}}, "scale": 0)", "Under"},
        {R"("components": {"Image": {}}, "scale": [1, 1, 0])", "Over"},
    };
    for (const auto& [over, hit] : cases) {
        // The case's text continues the JSON object of Over, so it may add fields such as "active"
        // next to the components.
        Show(fmt::format(R"("Under": {{"rect": {{}}, "components": {{"Image": {{}}}}}}, "Over": {{"rect": {{}}, {}}})",
                         over));
        EXPECT_EQ(Ui::HitTest(kCenter)->Name(), hit) << over;
    }
    EXPECT_FALSE(Ui::HitTest({0, 0}));
}

TEST_F(UiPointerTest, HitsFollowTheCanvasScale) {
    Display::Configure({.Width = 1080, .Height = 2200});
    Show(R"("Corner": {"rect": {"anchor": 1, "pivot": 1, "size": 50}, "components": {"Image": {"hitMargin": 5}}})");
    // The canvas scale is 2 here, which doubles the size of 50 to 100 and the hit margin of 5 to
    // 10. The left edge for hits is thus 980 - 10 = 970, between the two points tested below.
    EXPECT_THAT(OnScreen("Corner"), Testing::IsNear(Rect{980, 2100, 100, 100}));
    EXPECT_TRUE(Ui::HitTest({971, 2150}));
    EXPECT_FALSE(Ui::HitTest({969, 2150}));
}

TEST_F(UiPointerTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOverItself) {
    // The button has no graphic of its own; the press lands on its child Face and has to reach the
    // parent.
    Show(R"("Button": {"rect": {}, "components": {"Button": {"face": "Face", "sinkDepth": 6}},
                       "children": {"Face": {"rect": {}, "components": {"Image": {}}}}})");
    CountClicks("Button");

    Press(kCenter);
    EXPECT_EQ(OnScreen("Face").Center(), kCenter - Vector2(0, 6));
    Release({0, 0});
    EXPECT_EQ(OnScreen("Face").Center(), kCenter);
    EXPECT_EQ(m_Clicks, 0);

    Press(kCenter);
    // Disabling the button during the press must cancel the click, even though the pointer is
    // released over it.
    Find<Button>("Button")->SetInteractable(false);
    Release(kCenter);
    EXPECT_EQ(m_Clicks, 0);

    Find<Button>("Button")->SetInteractable(true);
    Click("Button");
    EXPECT_EQ(m_Clicks, 1);

    Press(kCenter);
    // The pressed button is gone before the release, which must cope with that and count nothing.
    DestroyImmediate(Find("Button")->GetGameObject());
    Release(kCenter);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(UiPointerTest, ADisabledButtonHidesItsHighlightAndKeepsTheClickFromItsNeighbours) {
    Show(R"("Button": {"rect": {}, "children": {"Shine": {"rect": {}}},
                       "components": {"Image": {}, "Button": {"highlight": "Shine"}, "Button#Neighbour": {}}})");
    // Two buttons share one object, in the order of the JSON: the first owns the highlight, the
    // second has the listener.
    const auto buttons = Find("Button")->GetComponents<Button>();
    const auto shine = Find("Shine")->GetGameObject();
    buttons[1]->OnClick.Add([this] { ++m_Clicks; });

    // The disabled case has to come first, since the click count carries over from one round to
    // the next.
    for (const bool interactable : {false, true}) {
        buttons[0]->SetInteractable(interactable);
        Click("Button");
        EXPECT_EQ(shine->IsActiveSelf(), interactable);
        EXPECT_EQ(m_Clicks, interactable ? 1 : 0);
    }
}

TEST_F(UiPointerTest, ADragFromAButtonScrollsCoastsAndStopsAtTheEnds) {
    Show(R"("View": {"rect": {"size": 400}, "components": {"ScrollView": {"content": "Content"}}, "children": {
        "Content": {"rect": {"size": [400, 1400]}, "components": {"Image": {}, "Button": {}}}}})");
    CountClicks("Content");
    const Ref<ScrollView> view = Find<ScrollView>("View");
    view->SetNormalizedPosition({0, 1});
    EXPECT_EQ(OnScreen("Content").Max(), OnScreen("View").Max());

    Press(kCenter);
    // The pointer moves diagonally, but the content is as wide as the view and so must not move
    // sideways. Vertically 1400 - 400 = 1000 can be scrolled, so 100 upwards takes the position
    // from 1 to 0.9.
    for (const float pulled : {25, 50, 75, 100})
        Send(PointerMoveEvent{kCenter + Vector2(pulled)});
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.9f);
    EXPECT_EQ(OnScreen("Content").X, OnScreen("View").X);
    Release(kCenter + Vector2(100));
    RunFor(3);
    // Below 0.7 means that the content went on well past the 0.9 of the drag after the release.
    // The drag also turns the press on the button into no click.
    EXPECT_LT(view->NormalizedPosition().y, 0.7f);
    EXPECT_EQ(m_Clicks, 0);

    Send(WheelEvent{-100});
    EXPECT_EQ(OnScreen("Content").Min(), OnScreen("View").Min());

    Press(kCenter);
    Send(PointerMoveEvent{kCenter + Vector2(0, 100)});
    // At the end a drag may pull the content beyond the edge; after the release it has to spring
    // back to the view's lower edge at 280.
    EXPECT_GT(OnScreen("Content").Y, OnScreen("View").Y);
    Release(kCenter + Vector2(0, 100));
    RunFor(2);
    EXPECT_THAT(OnScreen("Content"), Testing::IsNear(Rect{70, 280, 400, 1400}));
}

TEST_F(UiPointerTest, RevealingAnItemScrollsByTheLeastThatShowsItWholeOrItsTop) {
    Show(R"("View": {"rect": {"size": 400}, "components": {"ScrollView": {"content": "Content"}}, "children": {
        "Content": {"rect": {"size": [400, 1400]}, "children": {
            "Top": {"rect": {"position": [0, 600], "size": 100}}, "Middle": {"rect": {"position": [0, 300], "size": 100}},
            "Bottom": {"rect": {"position": [0, -650], "size": 100}},
            "Tall": {"rect": {"position": [0, 0], "size": [100, 600]}}}}}})");
    const Ref<ScrollView> view = Find<ScrollView>("View");
    view->SetNormalizedPosition({0, 1});
    const struct {
        std::string_view item;
        // Each step starts where the previous one left the view. At first it shows 300 to 700 in
        // the content's coordinates. Middle begins at 250, hence 50, and Bottom at -700, hence 950
        // from there. Tall is higher than the view, so its top at 300 is aligned with the view's,
        // which was at -300: a move of -600.
        float moved;
    } steps[] = {{"Top", 0}, {"Middle", 50}, {"Top", 0}, {"Bottom", 950}, {"Tall", -600}, {"Top", -350}};
    for (const auto& [item, moved] : steps) {
        SCOPED_TRACE(item);
        const float before = OnScreen("Content").Y;
        view->Reveal(*Find(item));
        EXPECT_FLOAT_EQ(OnScreen("Content").Y - before, moved);
        const Rect shown = OnScreen(item);
        if (item == "Tall")
            EXPECT_FLOAT_EQ(shown.Max().y, OnScreen("View").Max().y);
        else
            EXPECT_EQ(shown.Intersection(OnScreen("View")), shown);
    }
}

TEST_F(UiPointerTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    Show(R"("Field": {"rect": {}, "components": {"Image": {}, "InputField": {"label": "Label", "characterLimit": 4}},
                      "children": {"Label": {"rect": {}, "components": {"Text": {}}}}})");
    std::string submitted;
    Find<InputField>("Field")->OnSubmit.Add([&](std::string text) { submitted = std::move(text); });

    // Sent before the field has focus, so it must leave no trace.
    Send(TextEvent{"x"});
    Click("Field");
    // The limit of 4 counts characters, not bytes, and keeps "aébc". Two steps left put the caret
    // behind the é, which Backspace must remove whole although it takes two bytes in UTF-8. The
    // Backspace after Return must change nothing, because submitting ends the focus.
    Send(TextEvent{"aébcde"});
    for (const Key key : {Key::LeftArrow, Key::LeftArrow, Key::Backspace, Key::Return, Key::Backspace}) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }
    EXPECT_EQ(submitted, "abc");
    EXPECT_EQ(Find<Text>("Label")->GetText(), "abc");
}

TEST_F(UiPointerTest, ADropdownReportsAChoiceFromItsList) {
    Show(R"("Choice": {"rect": {}, "components": {"Image": {}, "Text": {}, "Button": {}, "Dropdown":
                {"button": ".", "caption": ".", "list": "List", "item": "Item", "options": ["One", "Two"]}},
        "children": {"List": {"active": false, "rect": {"position": [0, -200]}, "components": {"VerticalLayoutGroup": {}},
            "children": {"Item": {"active": false, "rect": {}, "components": {"Image": {}, "Text": {}, "Button": {}}}}}}})");
    // Starts at -1 so that a report of index 0 could not be mistaken for no report.
    int chosen = -1;
    Find<Dropdown>("Choice")->OnValueChanged.Add([&](int index) { chosen = index; });

    Click("Choice");
    // The list is inactive until the click above opens it; this point is on its second entry.
    Press(kCenter - Vector2(0, 250));
    Release(kCenter - Vector2(0, 250));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Find<Text>("Choice")->GetText(), "Two");
    EXPECT_FALSE(Find("List")->GetGameObject()->IsActiveSelf());
}

} // namespace
