/*
 * Places a tutorial overlay above a page with two buttons and checks its layout, its handling of
 * clicks and its drawing. The fixture shows a full-screen Page and a smaller Target, instantiates
 * the overlay on the same canvas and focuses it on Target. ClickAt sends a press and a release and
 * returns the overlay's verdict, while m_Clicks records which buttons below were reached. The
 * overlay remembers a click until it is reset, so tests call Focus between clicks.
 */
#include "engine/assets/assets.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/framework_types.h"
#include "framework/tutorials/overlay/tutorial_graphic_overlay.h"
#include "support/drawing_test.h"
#include "support/ui_test.h"

#include <memory>
#include <string>

using namespace Engine;
using namespace Framework::Tutorials::GraphicOverlay;
using namespace Testing;

namespace {

class TutorialOverlay : public UiTest {
protected:
    // The centre of Target on a screen of 540 by 960: the middle (270, 480) plus the position (40,
    // 160) gives the lower left corner (310, 640), and half the size (60, 40) leads to (370, 680).
    // The other point lies on Page alone.
    static constexpr Vector2 kOnTarget{370, 680};
    static constexpr Vector2 kOnOther{100, 100};

    TutorialOverlay() {
        Framework::RegisterFrameworkTypes();
        Show(R"(
            "Page": {"rect": {"stretch": 0}, "components": {"Image": {}, "Button": {}}},
            "Target": {"rect": {"pivot": 0, "position": [40, 160], "size": [120, 80]},
                       "components": {"Image": {"sprite": "@Sprites/Ui/Disc"}, "Button": {}}})");
        Find<Button>("Page")->OnClick.Add([this] { m_Clicks += "page "; });
        Find<Button>("Target")->OnClick.Add([this] { m_Clicks += "target "; });

        const auto overlay = Assets::Load<TutorialGraphicOverlay>("Templates/Ui/TutorialOverlay");
        m_Overlay = Instantiate(overlay, m_Canvas->GetTransform());
        Focus();
    }

    // Reset comes first because it drops the target along with the remembered click.
    void Focus() {
        m_Overlay->Reset();
        m_Overlay->SetTarget(Find("Target"));
    }

    /// Whether the overlay takes the click for one inside its focus.
    bool ClickAt(Vector2 point) {
        // The task is taken before the press and must still be open. After an earlier click
        // without a Focus it would be done at once, and the check would fail.
        const Task<bool> click = m_Overlay->WaitForAnyClick();
        EXPECT_FALSE(click.IsDone());
        Press(point);
        Release(point);
        return click.Result();
    }

    Ref<TutorialGraphicOverlay> m_Overlay;
    std::string m_Clicks;
};

TEST_F(TutorialOverlay, ThePanelsTileTheScreenAroundAMovingTargetAndTheGuideFollows) {
    Step();
    m_Overlay->WithClickGuide()->WithFollowing().WithOffset({0, -10, 0});
    Step();
    // The guide sits at the centre of the target plus the offset: 680 - 10 = 670.
    EXPECT_EQ(OnScreen("ClickGuide").Center(), Vector2(370, 670));

    Find("Target")->SetAnchoredPosition({-200, 0});
    Step();
    // The new lower left corner is (270 - 200, 480 + 0) = (70, 480). The four panels fill the
    // rest: Right starts at 70 + 120 = 190 and is 540 - 190 = 350 wide, and Top starts at 480 + 80
    // = 560 and is 400 high.
    EXPECT_THAT(OnScreen("ClickAbleArea"), IsNear(Rect{70, 480, 120, 80}));
    EXPECT_THAT(OnScreen("Top"), IsNear(Rect{0, 560, 540, 400}));
    EXPECT_THAT(OnScreen("Bottom"), IsNear(Rect{0, 0, 540, 480}));
    EXPECT_THAT(OnScreen("Left"), IsNear(Rect{0, 480, 70, 80}));
    EXPECT_THAT(OnScreen("Right"), IsNear(Rect{190, 480, 350, 80}));
    EXPECT_EQ(OnScreen("ClickGuide").Center(), Vector2(130, 510));

    m_Overlay->Reset();
    Step();
    // Without a target the hole closes, and the upper and lower panels meet at half the height.
    EXPECT_THAT(OnScreen("Top"), IsNear(Rect{0, 480, 540, 480}));
    EXPECT_THAT(OnScreen("Bottom"), IsNear(Rect{0, 0, 540, 480}));
    EXPECT_FALSE(m_Overlay->ClickGuideHolder->Visible());
}

TEST_F(TutorialOverlay, AClickOutsideIsSwallowedAndOneInsideReachesTheTargetUnlessPropagationIsOff) {
    const Task<> targetClick = m_Overlay->WaitForTargetClick();
    EXPECT_FALSE(ClickAt(kOnOther));
    EXPECT_FALSE(targetClick.IsDone());
    EXPECT_FALSE(m_Overlay->WaitForAnyClick().Result()) << "the click is remembered until the next reset";

    Focus();
    EXPECT_TRUE(ClickAt(kOnTarget));
    // This task was taken before the first click. It outlives both the click outside and the
    // reset, and completes with the first click on the target.
    EXPECT_TRUE(targetClick.IsDone());
    EXPECT_EQ(m_Clicks, "target ");

    Focus();
    m_Overlay->SetClickPropagation(false);
    // The overlay still reports a click inside its focus, but the button below no longer receives
    // it, so the record stays the same.
    EXPECT_TRUE(ClickAt(kOnTarget));
    EXPECT_EQ(m_Clicks, "target ");
}

TEST_F(TutorialOverlay, TheRectangleCheckTakesShiftedPixelsAndIncludesTheEdges) {
    m_Overlay->SetCheckRect(true);
    EXPECT_FALSE(ClickAt(kOnTarget));

    // The offset is (-270, -480), so (430, 720) becomes (160, 240), exactly the upper right corner
    // of Target measured from the middle of the screen: 40 + 120 and 160 + 80. One pixel further
    // right is outside. The offset is kept across the Focus that follows.
    m_Overlay->SetClickOffset(-Display::Size() * 0.5f);
    Focus();
    EXPECT_TRUE(ClickAt({430, 720}));
    Focus();
    EXPECT_FALSE(ClickAt({431, 720}));
}

TEST_F(TutorialOverlay, AClickCameraDecidesWhereTheFocusIsSeen) {
    // The camera looks straight at the centre of Target, and its half height of 480 equals half
    // the screen, so one unit is one pixel. Seen through it, Target lies in the middle of the
    // screen, and its usual place no longer counts.
    const auto camera = Spawn(R"({"position": [370, 680, -10],
                                  "components": {"Camera": {"enabled": false, "orthographicSize": 480}}})");
    m_Overlay->RegisterClickCamera(camera->GetComponent<Camera>());
    EXPECT_FALSE(ClickAt(kOnTarget));
    Focus();
    EXPECT_TRUE(ClickAt(Display::Size() * 0.5f));
}

TEST_F(TutorialOverlay, EachNavigationButtonCallsItsOwnOperationUntilTheReset) {
    struct Handler : Object, ITutorialNavigationHandler {
        void OnNextClick() override { Calls += "next "; }
        void OnPreviousClick() override { Calls += "previous "; }
        std::string Calls;
    };
    const auto handler = std::make_shared<Handler>();
    m_Overlay->WithNavigation()->WithNavigationHandler(handler).WithPrevious();
    Click("Next");
    Click("Previous");

    Focus();
    // No handler is given this time. The click on Next must not reach the one from before the
    // reset.
    m_Overlay->WithNavigation()->WithNext();
    Click("Next");
    EXPECT_EQ(handler->Calls, "next previous ");
}

TEST_F(TutorialOverlay, EveryResetRestoresTheOpacityBeforeTheLastChangeTheHintsLastShownPlaceAndThePlainMask) {
    const auto view = Find<FocusedRectView>("Focus");
    const Ref<Image> plainMask = view->_ClickAbleAreaMask;
    m_Overlay->SetAlpha(0.5f);
    m_Overlay->SetAlpha(0.25f);
    const auto hint = m_Overlay->WithHint();
    hint->WithPosition({0, 10, 0});
    m_Overlay->WithHint()->WithPosition({0, 50, 0});
    m_Overlay->SetMask(Find<Image>("Target")->GetSprite());
    m_Overlay->SetupMasking({{.ImageToCopy = Find<Image>("Target")}});
    EXPECT_FALSE(plainMask->GetGameObject()->IsActiveSelf());

    // The opacity returns to 0.5, the value before the last change, and not to the one at the
    // start. The hint returns to 10, where it stood when it was last shown. A second reset must
    // not step back any further.
    for (int reset = 0; reset < 2; ++reset) {
        m_Overlay->Reset();
        EXPECT_EQ(view->_Alpha, 0.5f);
        EXPECT_EQ(hint->GetTransform()->LocalPosition(), Vector3(0, 10, 0));
        EXPECT_FALSE(hint->GetGameObject()->IsActiveSelf());
        EXPECT_TRUE(plainMask->GetGameObject()->IsActiveSelf());
        EXPECT_FALSE(plainMask->GetSprite());
        EXPECT_TRUE(m_Overlay->Masking().empty());
    }
}

TEST_F(TutorialOverlay, CopiedMasksFollowThePropagationEvenIfOneWasDestroyed) {
    const ImageMask mask{.ImageToCopy = Find<Image>("Target")};
    m_Overlay->SetupMasking({mask, mask});
    // Destroys one of the two copies while the overlay still lists it. Switching the propagation
    // has to pass over it and reach the other copy, which then blocks clicks.
    Destroy(m_Overlay->Masking().front()->GetGameObject());
    Step();

    m_Overlay->SetClickPropagation(false);
    EXPECT_TRUE(m_Overlay->Masking().back()->RaycastTarget());
}

TEST_F(TutorialOverlay, ACopiedMaskLiesAtTheImagesPlaceInTheMainCamerasFrame) {
    const ImageMask mask{.ImageToCopy = Find<Image>("Target"), .Offset = Vector3(0, 0, 1)};
    const auto placeOfNewMask = [&] {
        m_Overlay->SetupMasking({mask});
        return m_Overlay->Masking().back()->GetTransform()->LocalPosition();
    };
    ASSERT_FALSE(Camera::Main());
    const Vector3 withoutCamera = placeOfNewMask();
    Spawn(R"({"position": [100, -50, -10], "components": {"Camera": {}}})");
    // The offset is in both places and cancels out. What remains is the camera's position with its
    // sign turned.
    EXPECT_LT(glm::distance(placeOfNewMask() - withoutCamera, Vector3(-100, 50, 10)), 0.001f);
}

TEST_F(TutorialOverlay, AMaskLeavesOnlyItsShapeClear) {
    const Window window({.Offscreen = true});
    const auto colorAt = [&](int x, int y) {
        Step();
        return Graphics::Screenshot().At(x, y);
    };
    EXPECT_THAT(colorAt(100, 100), IsColor("#404040"));
    // This point is 4 pixels inside the lower left corner of Target: within its rectangle, but
    // outside the disc. It is clear under the plain mask and covered once the disc is copied,
    // where an opacity of 0.5 turns white into #808080.
    EXPECT_THAT(colorAt(314, 644), IsColor("#FFFFFF"));

    m_Overlay->SetupMasking({{.ImageToCopy = Find<Image>("Target")}});
    m_Overlay->SetAlpha(0.5f);
    EXPECT_THAT(colorAt(370, 680), IsColor("#FFFFFF"));
    EXPECT_THAT(colorAt(314, 644), IsColor("#808080"));

    Focus();
    EXPECT_THAT(colorAt(100, 100), IsColor("#404040"));
    EXPECT_THAT(colorAt(314, 644), IsColor("#FFFFFF"));
}

} // namespace
