/*
 * Renders a scene with one sharp vertical edge and reads pixels back to see whether the blur, its
 * tint and its stored pictures reach the screen. Show tints the wall and awaits a background
 * picture for a screen class, given as a type; SoftPixels then measures how wide the edge has
 * become. KawaseBlur is a shared instance: its settings are changed first and take effect through
 * Create. Pictures are kept per screen class until CleanUp, so a test that wants a new one for the
 * same class must clean up first.
 */
#include "engine/render/renderers/mesh_renderer.h"
#include "framework/blur/kawase_background_blur.h"
#include "framework/blur/kawase_blur.h"
#include "support/drawing_test.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>

using namespace Engine;
using namespace Orvalis::Core::Gui;
using Testing::IsColor;

namespace {

// Empty on purpose: these types serve only as keys, through typeid.
struct Shop {};
struct Options {};

// The column of the edge, half-way across a screen 540 pixels wide.
constexpr int kMiddle = 270;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// The world is black on the left and the wall's colour on the right; a screen with a background covers it.
class BlurTest : public Testing::DrawingTest {
protected:
    BlurTest() {
        RegisterBlurTypes();
        Spawn(R"({"components": {"Camera": {"background": "#000", "orthographicSize": 1}}})");
        // A box of size 4 centred at x = 2 reaches from 0 to 4, so its left edge falls on the
        // middle of the screen.
        m_Wall = Spawn(R"({"position": [2, 0, 5], "components": {"MeshRenderer":
            {"mesh": {"type": "Mesh", "shape": "Box", "size": 4, "emissive": 1}}}})")
                     ->GetComponent<MeshRenderer>();
        m_Background = Spawn(R"({"rect": {}, "components": {"Canvas": {}, "KawaseBackgroundBlur": {}},
            "children": {"Content": {"rect": {}}}})")
                           ->GetComponent<KawaseBackgroundBlur>();
        m_Background->Init();
    }

    /// How many pixels of a row are neither black nor white.
    int SoftPixels() {
        const Bitmap picture = Picture();
        return static_cast<int>(std::count_if(&picture.At(0, 400), &picture.At(0, 401),
                                              [](Pixel pixel) { return pixel.R > 2 && pixel.R < 253; }));
    }

    void Show(std::type_index screen, const Color& wall) {
        m_Wall->SetTint(wall);
        Await(m_Background->RenderBackground(screen));
    }

    Ref<MeshRenderer> m_Wall;
    Ref<KawaseBackgroundBlur> m_Background;
};

TEST_F(BlurTest, EveryNumberOfPassesLeavesTheBlurInTheScreensTexture) {
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    blur->settings.downsample = 1;
    // The width from the previous round: each further pass must spread the edge more than the one
    // before.
    int narrower = 0;
    for (int passes = 1; passes <= 5; ++passes) {
        SCOPED_TRACE(passes);
        blur->settings.blurPasses = passes;
        blur->Create();
        Show(typeid(Shop), kWhite);

        const int soft = SoftPixels();
        EXPECT_GT(soft, narrower);
        // Forty pixels from the edge the picture must still be pure, or the blur has spread too
        // far.
        EXPECT_THAT(Picture().At(kMiddle - 40, 400), IsColor("#000"));
        EXPECT_THAT(Picture().At(kMiddle + 40, 400), IsColor("#FFF"));
        narrower = soft;
        // Without this the next round would show this round's stored picture.
        m_Background->CleanUp(typeid(Shop));
    }
}

TEST_F(BlurTest, ADownsampleBelowOneIsRefusedAndTheBlurGoesOnWithItsLastSettings) {
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    blur->settings.downsample = 0;
    EXPECT_THAT([&] { blur->Create(); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("downsample must be 1 or more")));
    // The refused Create must leave the earlier setup working.
    Show(typeid(Shop), kWhite);
    EXPECT_GT(SoftPixels(), 0);
}

TEST_F(BlurTest, EachScreenClassKeepsItsFirstPictureUntilItIsCleanedUp) {
    // Column 500 is well inside the wall's half, so the blurred edge does not affect its colour.
    const auto shown = [&] { return Picture().At(500, 400); };
    Show(typeid(Shop), kRed);
    // Shop already has a picture, so the wall's new colour must not show.
    Show(typeid(Shop), kGreen);
    EXPECT_THAT(shown(), IsColor("#F00"));

    m_Background->RenderBackgroundInstant(typeid(Options));
    EXPECT_THAT(shown(), IsColor("#F00")) << "a class without a picture publishes nothing";

    Show(typeid(Options), kGreen);
    EXPECT_THAT(shown(), IsColor("#0F0"));
    // Brings back the stored red picture, though the wall is green by now.
    m_Background->RenderBackgroundInstant(typeid(Shop));
    EXPECT_THAT(shown(), IsColor("#F00"));

    m_Background->CleanUp(typeid(Shop));
    EXPECT_THAT(shown(), IsColor("#0F0")) << "a dialog outlives the one below it";
    // After CleanUp the class has no picture, so this one is taken afresh.
    Show(typeid(Shop), {0, 0, 1});
    EXPECT_THAT(shown(), IsColor("#00F"));
}

TEST_F(BlurTest, CopyToFramebufferTintsAndBlursThePictureItselfWhileItRuns) {
    // The background is hidden so that the screenshots show what the blur itself draws.
    m_Background->GetGameObject()->SetActive(false);
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    blur->settings.copyToFramebuffer = true;
    blur->Create();

    // Not awaited yet, because the tinted picture is on the screen only while the task runs.
    const Task<> rendering = blur->RenderBlur(kRed);
    EXPECT_THAT(Graphics::Screenshot().At(500, 400), IsColor("#F00"));
    EXPECT_THAT(Graphics::Screenshot().At(kMiddle, 400), IsColor("#800000", 30));
    Await(rendering);
    // Once the task has ended, the edge is sharp again.
    EXPECT_EQ(SoftPixels(), 0);
}

TEST_F(BlurTest, TheOneImageLiesBehindTheContentFillsTheScreenAndTakesTheColour) {
    m_Background->Color = kGreen;
    // The constructor has already called Init, so this second call must not add another image: the
    // two children are Content and the one background. As the first child, it is drawn behind
    // Content.
    m_Background->Init();
    Show(typeid(Shop), kWhite);

    EXPECT_EQ(m_Background->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(m_Background->GetTransform()->Child(0)->Name(), "~DynamicBackground");
    // The right-hand corners are checked because the tint cannot be seen on the black half.
    EXPECT_THAT(Picture().At(539, 0), IsColor("#0F0"));
    EXPECT_THAT(Picture().At(539, 959), IsColor("#0F0"));
}

} // namespace
