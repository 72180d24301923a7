/*
 * Builds layout trees from JSON and compares the resulting screen rectangles with sums worked out
 * by hand. Several tests then change an activity, a text or a position and step on, to see that
 * the layout follows, or that it does no needless work.
 */
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

using namespace Engine;
using Testing::IsNear;

namespace {

using UiLayoutTest = Testing::UiTest;

TEST_F(UiLayoutTest, ARowSharesWhatItsFixedChildrenLeaveAndFollowsTheirActivity) {
    Show(R"("Row": {"rect": {"anchor": 0, "pivot": 0, "size": [340, 100]},
        "components": {"HorizontalLayoutGroup":
            {"padding": [10, 0, 10, 20], "spacing": 10, "childWidth": "Fill", "alignment": [0, 1]}},
        "children": {
            "Fixed": {"rect": {"size": 30}, "components": {"LayoutElement": {"preferredWidth": 100}}},
            "Free": {"rect": {"size": 7}, "components": {"LayoutElement": {"ignoreLayout": true}}},
            "First": {"rect": {"size": 40, "pivot": 0}},
            "Second": {"rect": {"size": 40}}
        }})");
    // Paddings of 10 at both sides and two gaps of 10 leave 300 of the 340. Fixed takes its
    // preferred 100 and the two others share 200. The top padding of 20 puts the upper edges at
    // 80, so heights of 30 and 40 start at 50 and 40.
    EXPECT_THAT(OnScreen("Fixed"), IsNear(Rect{10, 50, 100, 30}));
    EXPECT_THAT(OnScreen("First"), IsNear(Rect{120, 40, 100, 40}));
    EXPECT_THAT(OnScreen("Second"), IsNear(Rect{230, 40, 100, 40}));
    EXPECT_EQ(OnScreen("Free").Center(), OnScreen("Row").Center());

    Find("First")->GetGameObject()->SetActive(false);
    Step();
    // One gap has gone as well: 320 - 10 - 100 = 210. Fixed keeps its 100, which shows that it was
    // not merely given an equal share.
    EXPECT_THAT(OnScreen("Second"), IsNear(Rect{120, 40, 210, 40}));
}

TEST_F(UiLayoutTest, NestedFittersSettleInOneFrameAndFollowTheirText) {
    Show(R"("List": {"rect": {"size": [230, 0]},
        "components": {"VerticalLayoutGroup": {"childWidth": "Fill"}, "ContentSizeFitter": {"vertical": true}},
        "children": {
            "Grid": {"rect": {},
                "components": {"GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10},
                               "ContentSizeFitter": {"vertical": true}},
                "children": {"A": {"rect": {}}, "B": {"rect": {}}, "C": {"rect": {}}}},
            "Note": {"rect": {}, "components": {"Text": {"text": "Short"}, "ContentSizeFitter": {"vertical": true}}}
        }})");
    const float line = OnScreen("Note").Height;
    // A width of 230 holds two cells of 100 with a gap of 10, but not three. Three children
    // therefore make two rows: 50 + 10 + 50 = 110.
    EXPECT_FLOAT_EQ(OnScreen("List").Height, 110 + line);
    EXPECT_EQ(OnScreen("C").Min(), OnScreen("A").Min() - Vector2(0, 60));

    Find<Text>("Note")->SetText("A note that is far too long for a single line");
    // One step has to carry the change from the text through the note's fitter to the list's.
    Step();
    EXPECT_GT(OnScreen("Note").Height, 1.9f * line);
    EXPECT_FLOAT_EQ(OnScreen("List").Height, 110 + OnScreen("Note").Height);
}

TEST_F(UiLayoutTest, AGridOfMoreColumnsThanChildrenOrOfNoWidthKeepsItsChildrenInOneRow) {
    // The column count is the largest 32-bit int, so arithmetic on it has no headroom. In Flat the
    // cells have no size, so a column count cannot come from dividing by their width.
    Show(R"("List": {"rect": {"size": [230, 0]},
        "components": {"VerticalLayoutGroup": {"childWidth": "Fill"}},
        "children": {
            "Wide": {"rect": {},
                "components": {"GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10, "columns": 2147483647},
                               "ContentSizeFitter": {"vertical": true}},
                "children": {"A": {"rect": {}}, "B": {"rect": {}}}},
            "Flat": {"rect": {},
                "components": {"GridLayoutGroup": {"cellSize": 0}, "ContentSizeFitter": {"vertical": true}},
                "children": {"C": {"rect": {}}, "D": {"rect": {}}}}
        }})");
    EXPECT_FLOAT_EQ(OnScreen("Wide").Height, 50);
    EXPECT_EQ(OnScreen("B").Min(), OnScreen("A").Min() + Vector2(110, 0));
    EXPECT_FLOAT_EQ(OnScreen("Flat").Height, 0);
    EXPECT_EQ(OnScreen("D").Min(), OnScreen("C").Min());
}

// Counts horizontal calls alone, so that a pass over both axes counts once.
struct CountingController final : LayoutController {
    void SetLayoutHorizontal() override { ++Passes; }
    void SetLayoutVertical() override {}
    int Passes = 0;
};

TEST_F(UiLayoutTest, MovingAnElementCostsNoLayoutPass) {
    Show(R"("Box": {"rect": {}})");
    const auto controller = Find("Box")->GetGameObject()->AddComponent<CountingController>();
    Step();
    Find("Box")->SetAnchoredPosition({5, 5});
    Step(5);
    // The single pass is the one after the component was added; the move and five further steps
    // must add none.
    EXPECT_EQ(controller->Passes, 1);
}

} // namespace
