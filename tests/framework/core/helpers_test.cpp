/*
 * Checks helpers for compressed text, web pages, colour codes, blurring, captured backgrounds and
 * child layout. Web calls are answered by a local client that the fixture installs, so a test sets
 * a response and awaits the helper. The picture and layout cases build small bitmaps or scene
 * objects and compare exact pixels, sizes or positions.
 */
#include "engine/core/globals.h"
#include "engine/render/camera.h"
#include "engine/render/textures/sprite.h"
#include "engine/runtime/format_error.h"
#include "framework/core/helpers/align_helper.h"
#include "framework/core/helpers/color_helper.h"
#include "framework/core/helpers/helper_types.h"
#include "framework/core/helpers/linear_blur.h"
#include "framework/core/helpers/screenshot_helper.h"
#include "framework/core/helpers/web_helper.h"
#include "framework/core/helpers/zip_helper.h"
#include "outside/http/local_http_client.h"
#include "support/engine_test.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Core::Helpers;
using namespace Orvalis::Framework::Utilities;

namespace {

class HelpersTest : public Testing::EngineTest {
protected:
    // m_Web is declared further down, but its initialiser runs before this body, so a live client
    // is installed.
    HelpersTest() {
        RegisterHelperTypes();
        Install<Outside::IHttpClient>(m_Web);
    }

    std::shared_ptr<Outside::LocalHttpClient> m_Web = std::make_shared<Outside::LocalHttpClient>();
};

TEST_F(HelpersTest, CompressedTextIsWhatTheGzipToolWrites) {
    // printf 'gold 😀' | iconv -t UTF-16LE | gzip -n | base64
    const std::string stored = "H4sIAAAAAAAAA0tnyGfIYUhhUGCwvcFwDwD5WwsaDgAAAA==";
    EXPECT_EQ(ZipHelper::Decompress(stored), "gold 😀");
    // The whole output is compared, gzip header included, so Compress may not write a varying time
    // stamp. The emoji takes two UTF-16 units, which makes the input 7 units or 14 bytes.
    EXPECT_EQ(ZipHelper::Compress("gold 😀"), stored);
    EXPECT_THROW(ZipHelper::Decompress("Zm9v"), FormatError);
}

TEST_F(HelpersTest, APageIsReadOnlyAfterASuccess) {
    // Success means 200 up to 298; 299 already gives an empty text. The limit of 2 counts
    // characters and not bytes, as "né" takes three bytes in UTF-8.
    for (const auto& [status, text] : {std::pair{199, ""}, {200, "né"}, {298, "né"}, {299, ""}}) {
        m_Web->SetResponse("http://a.invalid", {.Status = status, .Body = "née"});
        EXPECT_EQ(Await(WebHelper::GetHtmlFromUriAsync("http://a.invalid", 2)), text) << status;
    }
}

TEST_F(HelpersTest, TheProbeNeedsItsMarkerNearTheStart) {
    EXPECT_TRUE(Await(WebHelper::CheckInternetReachabilityAsync()));
    // The status is a success and the marker is present, but it starts 70 characters in, which is
    // too far for the probe.
    m_Web->SetResponse("http://example.com/", {.Status = 200, .Body = std::string(70, ' ') + "<title>Example Domain"});
    EXPECT_FALSE(Await(WebHelper::CheckInternetReachabilityAsync()));
}

TEST_F(HelpersTest, ColourCodesHaveAnAlphaOnlyAtEightDigits) {
    // The prefix is not counted among the digits, and letter case does not matter. The last pair,
    // 80 in hexadecimal, is the alpha of 128.
    for (const char* code : {"#FF000080", "0xFF000080", "ff000080"})
        EXPECT_EQ(Pixel::From(ColorHelper::HexToColor(code)), (Pixel{255, 0, 0, 128})) << code;
    // Seven digits yield COLOR_AG without an exception, whereas too few digits or a
    // non-hexadecimal one throw.
    EXPECT_EQ(ColorHelper::HexToColor("ff00008"), ColorHelper::COLOR_AG);
    for (const char* code : {"", "#f00", "ff00zz"})
        EXPECT_THROW(ColorHelper::HexToColor(code), FormatError) << code;
}

TEST_F(HelpersTest, TheBlurAveragesAWindowAndRepeatsTheEdge) {
    Bitmap corner(3, 2);
    corner.At(0, 0).R = 90;
    const auto blurred = LinearBlur().Blur(std::make_shared<PixelTexture>(corner), 1, 1);

    // With radius 1 the edge pixel is counted twice. Along the row, (90 + 90 + 0) / 3 = 60 and (90
    // + 0 + 0) / 3 = 30; down the columns, 60 becomes 40 and 20, and 30 becomes 20 and 10.
    const std::uint8_t expected[2][3] = {{40, 20, 0}, {20, 10, 0}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(blurred->Pixels().At(x, y), (Pixel{expected[y][x], 0, 0, 255})) << x << ", " << y;
    }
}

TEST_F(HelpersTest, EachBlurredBackgroundReplacesTheLast) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FALSE(Await(ScreenshotHelper::RenderBlurBackground(kWhite)));
    const Ref<Sprite> first = ScreenshotHelper::LastSprite();
    EXPECT_EQ(first->Size(), Vector2(75, 133));

    Await(ScreenshotHelper::RenderBlurBackground(kWhite));
    // The second capture destroys the first sprite, so whoever holds one must expect its reference
    // to turn empty.
    EXPECT_FALSE(first);
}

TEST_F(HelpersTest, ChildrenAreAlignedInCentredRows) {
    const auto grid = Spawn(R"({
        "components": {"AlignHelper": {"_Enabled": true, "_CenterX": true, "_ItemsWidth": 2, "_StartY": 1,
                                       "_SpaceWidth": 10, "_SpaceHeight": -4, "_IgnoreListTransforms": ["Title"]}},
        "children": {"A": {}, "Title": {}, "B": {"active": false}, "C": {}}})");
    grid->GetComponent<AlignHelper>()->RefreshPosition();

    std::vector<Vector3> places;
    for (const auto& child : grid->GetTransform()->Children())
        places.push_back(child->LocalPosition());
    // A and B sit 10 apart around the centre, and the inactive B still takes a place. C starts the
    // next row at 1 - 4 = -3, at the left and not centred alone. Title is ignored and stays at the
    // origin.
    EXPECT_THAT(places, testing::ElementsAre(Vector3(-5, 1, 0), Vector3(0), Vector3(5, 1, 0), Vector3(-5, -3, 0)));
}

} // namespace
