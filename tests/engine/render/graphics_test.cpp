/*
 * Draws small scenes and overlays and checks the pixels, the draw calls and the errors that come
 * of them. World tests spawn objects from JSON before a fixed camera; overlay tests register
 * callbacks that fill a DrawList whenever a picture is gathered. Picture() renders a frame, and
 * Graphics::Statistics() then speaks of that frame, so it has to be read before the next one.
 * Pixels count from the lower left corner. Several tests take a picture or two first, because an
 * unchanged screen is kept and not drawn again.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/materials/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/textures/sprite.h"
#include "support/drawing_test.h"
#include "support/heap.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Testing::IsColor;
using testing::StartsWith;

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr Rect kScreen{0, 0, 540, 960};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// A camera at the origin that looks along +z at a black background.
class WorldTest : public Testing::DrawingTest {
protected:
    // The mesh glows by itself, so its tint shows as the exact colour without any light in the
    // scene.
    explicit WorldTest(int samples = 0) : DrawingTest({.Samples = samples}) {
        AddAsset("Meshes/Glowing", R"({"type": "Mesh", "shape": "Box", "emissive": 1})");
    }

    // Both arguments are pieces of JSON without their outer braces. Neither may be empty, since a
    // comma joins each to its neighbour.
    Ref<GameObject> Place(const std::string& pose, const std::string& renderer) {
        return Spawn(fmt::format(R"({{{}, "components": {{"MeshRenderer": {{"mesh": "@Meshes/Glowing", {}}}}}}})", pose,
                                 renderer));
    }

    // Follows the camera as it stands at the time of the call, so a picture should be sampled
    // before the camera moves.
    Pixel At(const Bitmap& picture, const Vector3& point) const {
        const Vector2Int pixel = m_Camera->WorldToScreenPoint(point);
        return picture.At(pixel.x, pixel.y);
    }

    // Initialised after the DrawingTest base, which has the engine running by then, and before the
    // constructor's body adds the mesh. That order works because the camera names no asset.
    Ref<Camera> m_Camera = Spawn(R"({"components": {"Camera": {"background": "#000"}}})")->GetComponent<Camera>();
};

TEST_F(WorldTest, TintedCopiesAreOneDrawInDepthOrderAndThoseOutOfSightNone) {
    // Red reaches from z 4.5 to 5.5 and green from 5 to 6, so red has to win where they overlap
    // although one draw holds both. The third box is behind the camera. The fourth lies straight
    // ahead but starts 300 units away, so only its distance can rule it out.
    Place(R"("position": [0, 0, 5])", R"("tint": "#F00")");
    Place(R"("position": [0.6, 0.6, 5.5])", R"("tint": "#0F0")");
    Place(R"("position": [0, 0, -5])", R"("tint": "#00F")");
    Place(R"("position": [0, 0, 500], "scale": 400)", R"("tint": "#00F")");

    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(300, 510), IsColor("#F00"));
    EXPECT_THAT(picture.At(420, 630), IsColor("#0F0")) << "+x is right and +y is up";
    // The mirror image of the green pixel about the middle column: 270 - 150 = 120. A picture
    // flipped left to right would show green here.
    EXPECT_THAT(picture.At(120, 630), IsColor("#000"));
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);
    // Two boxes of 12 triangles each.
    EXPECT_EQ(Graphics::Statistics().Triangles, 24);
}

TEST_F(WorldTest, TheMembersOfACullingGroupShowOnlyWhileItsBoundsDo) {
    // The bounds reach from z -7 to -3, all behind the camera, while the child stands at z 5 in
    // plain view. It must stay hidden all the same, because the group decides for its members.
    const auto group = Spawn(R"({"position": [0, 0, -5], "components": {"CullingGroup": {"radius": 2}}, "children": {
        "Stray": {"position": [0, 0, 10], "components": {"MeshRenderer": {"mesh": "@Meshes/Glowing"}}}}})");
    EXPECT_THAT(At(Picture(), kForward), IsColor("#000"));
    // At z -1 the bounds reach to z 1, into view, and the child now stands at z 9.
    group->GetTransform()->SetPosition(-kForward);
    EXPECT_THAT(At(Picture(), kForward), IsColor("#FFF"));
    // A group that comes into view must not switch on a renderer that was itself disabled.
    group->GetComponentInChildren<MeshRenderer>()->SetEnabled(false);
    EXPECT_THAT(At(Picture(), kForward), IsColor("#000"));
}

TEST_F(WorldTest, NothingIsDrawnBeneathASolidCoverOfTheWholeScreen) {
    const Ref<GameObject> box = Place(R"("position": [0, 0, 5])", R"("tint": "#F00")");
    // Shared with the overlay, which stays registered for the whole test and reads the values anew
    // for each picture.
    const auto cover = std::make_shared<std::pair<Rect, float>>();
    Graphics::AddOverlay(0, [cover](DrawList& list) {
        list.AddRect({}, cover->first, kWhole, kBlue.WithAlpha(cover->second));
        list.AddRect({}, {0, 0, 540, 100}, kWhole, kRed);
    });

    // The red strip fills y 0 to 100, so in the first case the two rectangles cover the screen
    // together, though neither does alone, and share one draw. The others leave the box visible
    // and cost a second draw for it: through a cover of alpha 0.9, through a gap one unit high
    // between 100 and 101, and through a column one unit wide at the left edge.
    const std::tuple<Rect, float, int> cases[] = {
        {{0, 100, 540, 860}, 1, 1}, {kScreen, 0.9f, 2}, {{0, 101, 540, 859}, 1, 2}, {{1, 0, 540, 960}, 1, 2}};
    float distance = 5;
    for (const auto& [area, alpha, drawCalls] : cases) {
        // A world that did not change would not be drawn again anyway.
        box->GetTransform()->SetPosition({0, 0, distance += 0.5f});
        *cover = {area, alpha};
        Picture();
        EXPECT_EQ(Graphics::Statistics().DrawCalls, drawCalls);
    }
}

// A resting screen is drawn again only where something changed; the rest must still show what it did.
TEST_F(WorldTest, APictureIsDrawnAgainOnlyWhereSomethingChangedAndStillShowsTheRest) {
    // One box rests on the left while the other moves from the lower right to the upper right, so
    // the parts that change stay clear of the part that must be kept.
    const Vector3 still(-1.5f, 0, 6);
    const Vector3 start(1.5f, -1.5f, 6);
    const Vector3 end(1.5f, 1.5f, 6);
    Place(fmt::format(R"("position": [{}, {}, {}])", still.x, still.y, still.z), R"("tint": "#F00")");
    const Ref<GameObject> box =
        Place(fmt::format(R"("position": [{}, {}, {}])", start.x, start.y, start.z), R"("tint": "#0F0")");
    const auto marker = std::make_shared<Rect>(Rect{0, 0, 40, 40});
    Graphics::AddOverlay(0, [marker](DrawList& list) { list.AddRect({}, *marker, kWhole, kBlue); });

    // The first picture sets the view, the second notes what it shows, and the third has nothing to draw.
    Picture();
    Picture();
    Picture();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0) << "nothing changed";

    // Each move dirties two places: the old one has to be cleared and the new one filled. Clearing
    // only the new one would leave a ghost at the start.
    box->GetTransform()->SetPosition(end);
    *marker = Rect{500, 0, 40, 40};
    const Bitmap moved = Picture();
    EXPECT_THAT(At(moved, start), IsColor("#000"));
    EXPECT_THAT(At(moved, end), IsColor("#0F0"));
    EXPECT_THAT(At(moved, still), IsColor("#F00"));
    EXPECT_THAT(moved.At(20, 20), IsColor("#000"));
    EXPECT_THAT(moved.At(520, 20), IsColor("#00F"));

    // Something that vanishes has no new place, so its last one alone must be redrawn. The marker
    // and the red box, unchanged this time, have to survive that.
    box->GetComponent<MeshRenderer>()->SetEnabled(false);
    const Bitmap gone = Picture();
    EXPECT_THAT(At(gone, end), IsColor("#000"));
    EXPECT_THAT(At(gone, still), IsColor("#F00"));
    EXPECT_THAT(gone.At(520, 20), IsColor("#00F"));
}

TEST_F(WorldTest, ARowFillsItsLengthWithWholeTilesInTurn) {
    // The turn about y lays the row along x, from -4.5 to 4.5. A length of 9 holds 9 / 2.8 = 3.2
    // tiles, so three are laid and given 3 units each, centred at -3, 0 and 3. The two meshes take
    // turns: white, red, white.
    Spawn(R"({"position": [0, 0, 20], "rotation": [0, 90, 0], "scale": [1, 1, 9], "components": {"MeshRow": {
        "tileLength": 2.8, "meshes": ["@Meshes/Glowing", {"include": "Meshes/Glowing", "color": "#F00"}]}}})");

    const Bitmap picture = Picture();
    const std::pair<float, const char*> expected[] = {
        {-3, "#FFF"}, {-1.5f, "#000"}, {0, "#F00"}, {3, "#FFF"}, {6, "#000"}};
    // The near faces of the boxes lie at z 19.5. At -1.5 two tiles meet, and the black there shows
    // that the boxes are spaced out and not stretched to fill their tiles; 6 is past the end.
    for (const auto& [x, color] : expected)
        EXPECT_THAT(At(picture, {x, 0, 19.5f}), IsColor(color)) << x;
}

TEST_F(WorldTest, AMirroredMeshShowsItsOutside) {
    // A negative scale reverses the winding of the triangles. If culling did not allow for that,
    // the near faces of the red box would be dropped and the green one inside it would show.
    Place(R"("position": [0, 0, 5], "scale": [-1, 1, 1])", R"("tint": "#F00")");
    Place(R"("position": [0, 0, 5], "scale": 0.5)", R"("tint": "#0F0")");
    EXPECT_THAT(Picture().At(270, 480), IsColor("#F00"));
}

TEST_F(WorldTest, SeeThroughThingsBlendFromFarToNearUnlessOrdered) {
    // The nearer box is placed first, so drawing in order of creation would fail. From far to
    // near, half green over black gives 0, 128, 0, and half red over that gives 128, 64, 0, which
    // is #804000. The other way round it would be #408000.
    Place(R"("position": [0, 0, 4])", R"("tint": "#FF000080", "material": "@Materials/LitTransparent")");
    Place(R"("position": [0, 0, 6])", R"("tint": "#00FF0080", "material": "@Materials/LitTransparent")");
    EXPECT_THAT(Picture().At(270, 480), IsColor("#804000"));

    // Blue is the farthest and would be drawn first by distance. Its order of 1 puts it last, and
    // being opaque it hides both others; their depth must not keep it out.
    Place(R"("position": [0, 0, 8])", R"("tint": "#00F", "material": "@Materials/LitTransparent", "sortingOrder": 1)");
    EXPECT_THAT(Picture().At(270, 480), IsColor("#00F"));
}

TEST_F(WorldTest, TheEnabledEnvironmentGivesSkyAndFog) {
    // The fixture's camera fixes its background to black, so the sky is looked for through a
    // second camera that sets none.
    Spawn(R"({"components": {"Camera": {}}})");
    const auto environment = Spawn(R"({"components": {"Environment":
        {"sky": "#00F", "horizon": "#0F0", "skyHeight": 10, "fogStart": 10, "fogEnd": 30}}})");
    // The near face stands at z 20, halfway between fogStart 10 and fogEnd 30, so the red mixes
    // evenly with the green of the horizon into #808000. The top of the box is level with the
    // camera, so row 475, just below the middle row 480, falls on it.
    Place(R"("position": [0, -0.5, 20.5])", R"("tint": "#F00")");

    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(270, 950), IsColor("#00F"));
    EXPECT_THAT(picture.At(10, 470), IsColor("#0F0"));
    EXPECT_THAT(picture.At(270, 475), IsColor("#808000"));

    environment->SetActive(false);
    EXPECT_THAT(Picture().At(270, 475), IsColor("#F00"));
}

TEST_F(WorldTest, TheSunLightsOneSideAndAShadowDarkensTheGround) {
    Spawn(R"({"components": {"Environment": {"toSun": [1, 0, 0]}}})");
    // The top of this slab lies at y -2, the groundHeight of the shadow. It glows, so the sun does
    // not change it and what darkens it is the shadow alone. The sphere has a plain mesh of its
    // own, because a glowing one would hide which side is lit.
    Place(R"("position": [0, -2.5, 8], "scale": [9, 1, 9])", R"("tint": "#FFF")");
    Spawn(R"({"position": [0, 0, 8], "components": {"BlobShadow": {"size": 2, "groundHeight": -2},
        "MeshRenderer": {"mesh": {"type": "Mesh", "shape": "Sphere", "radius": 1, "color": "#888"}}}})");

    const Bitmap picture = Picture();
    EXPECT_GT(At(picture, {0.7f, 0, 8}).R, At(picture, {-0.7f, 0, 8}).R + 30);
    EXPECT_LT(At(picture, {0, -2, 8}).R, 210);
    EXPECT_THAT(At(picture, {2, -2, 8}), IsColor("#FFF"));
}

TEST_F(WorldTest, ScreenAndWorldPointsConvertBothWays) {
    m_Camera->GetTransform()->SetPosition({1, 2, 3});
    m_Camera->GetTransform()->SetEulerAngles({20, 30, 0});
    // Without a size the camera sees in perspective, with one it is orthographic. The z of 6 has
    // to come back as well as x and y.
    for (const std::optional<float> size : {std::optional<float>(), std::optional(4.0f)}) {
        m_Camera->SetOrthographicSize(size);
        const Vector3 screen(100, 700, 6);
        EXPECT_LT(glm::distance(m_Camera->WorldToScreenPoint(m_Camera->ScreenToWorldPoint(screen)), screen), 0.01f);
    }
}

TEST_F(WorldTest, AnSvgStandsUprightInARenderTexture) {
    // SVG counts y downwards, so the red square is at the upper left. The pixels count upwards,
    // which puts it at (10, 30) of 40 by 40 and leaves blue at (10, 10). An upside-down texture
    // would swap them.
    AssetFiles::AddText("Sprites/Flag.svg", R"(<svg stroke-width="1" width="100" height="100" data-border="1 2 3 4">
        <rect width="100" height="100" fill="#00F"/><rect width="50" height="50" fill="#F00"/></svg>)");
    Spawn(R"({"position": [0, 0, 1], "components": {"SpriteRenderer": {"sprite": "@Sprites/Flag"}}})");
    const auto target = std::make_shared<RenderTexture>(40, 40);
    m_Camera->Render(*target);

    EXPECT_THAT(target->ReadPixels().At(10, 30), IsColor("#F00"));
    EXPECT_THAT(target->ReadPixels().At(10, 10), IsColor("#00F"));
    EXPECT_EQ(Assets::Load<Sprite>("Sprites/Flag")->Border(), Vector4(1, 2, 3, 4));
}

TEST_F(WorldTest, AnSvgWithoutASizeThatAPictureCouldHaveIsDrawnEmptyAndNamed) {
    int count = 0;
    // Nothing wide, a width that depends on a page, one far too large, and a height that is too
    // large while the width is fine. Loading must go on in each case with exactly one error that
    // begins with the file's path.
    for (const char* size : {R"(width="0" height="10")", R"(width="50%" height="10")", R"(width="1e10" height="10")",
                             R"(width="10" height="20000")"}) {
        // A new name each time, so that no case can be given the sprite of the one before.
        const std::string path = fmt::format("Sprites/Bad{}", ++count);
        AssetFiles::AddText(path + ".svg", fmt::format("<svg {}></svg>", size));
        EXPECT_NO_THROW(Assets::Load<Sprite>(path)) << size;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith(path + ".svg: "), EndsWith("it is drawn empty"))))
            << size;
    }
}

class MultisampledTest : public WorldTest {
protected:
    MultisampledTest() : WorldTest(4) {}
};

TEST_F(MultisampledTest, SlantedEdgesGetShadesBetween) {
    // The turn of 20 degrees runs the edges across the pixel grid. Where two of a pixel's four
    // samples fall on the white box, the result is the middle grey looked for below; without
    // multisampling there would be only black and white.
    Place(R"("position": [0, 0, 5], "rotation": [0, 0, 20])", R"("tint": "#FFF")");
    const Bitmap picture = Picture();
    // Covers the rows below 480, the lower half of the picture, which holds slanted edges enough.
    EXPECT_THAT(std::vector(picture.Data(), &picture.At(0, 480)), Contains(IsColor("#808080")));
}

class OverlayTest : public Testing::DrawingTest {
protected:
    // Takes the fields as JSON without braces. The caller has to hold on to the result while it is
    // drawn with, since a DrawState is given only a bare pointer to it.
    static Ref<Material> AddMaterial(const std::string& name, const std::string& fields) {
        AddAsset(name, fmt::format(R"({{"type": "Material", {}}})", fields));
        return Assets::Load<Material>(name);
    }

    // The callback copies its arguments, but the state carries plain pointers to its material and
    // texture. Whoever calls this keeps both alive until the last picture.
    static void Cover(int order, DrawState state, const Color& color, const Rect& area = kScreen) {
        Graphics::AddOverlay(order, [=](DrawList& list) { list.AddRect(state, area, kWhole, color); });
    }
};

TEST_F(OverlayTest, OrderAndClipHoldInAResizedWindow) {
    // Added before the blue but with the higher order, so it has to end up on top.
    Cover(1, {.Clip = Rect{0, 0, 100, 200}}, kRed);
    Cover(0, {}, kBlue);
    // A picture of 540 by 960 fits into 500 by 480 at half size, hence the width of 270. The clip
    // of 100 by 200 becomes 50 by 100 pixels, so (49, 99) is its last pixel and one step right or
    // up is outside.
    Display::SetDrawableSize({500, 480});

    const Bitmap picture = Picture();
    ASSERT_EQ(picture.Width(), 270);
    EXPECT_THAT(picture.At(49, 99), IsColor("#F00"));
    EXPECT_THAT(picture.At(50, 99), IsColor("#00F"));
    EXPECT_THAT(picture.At(49, 100), IsColor("#00F"));
}

TEST_F(OverlayTest, AWindowResizedAndBackHoldsNoMoreMemoryThanBefore) {
    // For a window twice as large, the driver's copy of it takes 21 MB.
    const auto drawing = std::make_shared<VectorTexture>(
        R"(<svg width="1000" height="1000"><rect width="1000" height="1000" fill="#00F"/></svg>)", 1000, 1000);
    Cover(0, {.Picture = drawing.get()}, kWhite);
    EXPECT_THAT(Picture().At(5, 5), IsColor("#00F"));

    // Measured after a first picture, so that what drawing sets up once does not count as growth.
    const double before = Testing::HeapMegabytes();
    for (const Vector2Int& size : {Vector2Int(1080, 1920), Vector2Int(540, 960)}) {
        Display::SetDrawableSize(size);
        EXPECT_THAT(Picture().At(5, 5), IsColor("#00F"));
    }
    EXPECT_LT(Testing::HeapMegabytes() - before, 4);
}

// Nothing else changes, so only the shader's word makes the picture follow the time.
TEST_F(OverlayTest, AShaderThatMovesWithTimeIsDrawnAgainInEveryFrame) {
    AssetFiles::AddText("Shaders/Test.glsl", R"(#include "Include/Sprite"
        #pragma animated
        #ifdef FRAGMENT
        void main() {
            o_Color = vec4(fract(_Time), 0.0, 0.0, 1.0);
        }
        #endif)");
    const auto material = std::make_shared<Material>(Shader::Find("Test"));
    Cover(0, {material.get()}, kWhite);
    Picture();
    const Pixel before = Picture().At(5, 5);
    // The colour repeats with each whole unit of _Time, so the steps must not add up to a whole
    // one, or both pictures would match.
    Step(15);
    EXPECT_NE(Picture().At(5, 5), before);
}

/// Hands out one piece of memory again and again, as a heap may to an object made just after another was destroyed.
template <class T>
struct SameMemory {
    using value_type = T;

    explicit SameMemory(std::span<std::byte> slot) : Slot(slot) {}
    // std::allocate_shared converts the allocator to one for its own type, which holds the object
    // and its counts together; without this constructor it would not compile.
    template <class U>
    SameMemory(const SameMemory<U>& other) : Slot(other.Slot) {}

    // Gives the same address without asking whether it is in use, so one object at most may live
    // in the slot. Its size is checked here; its alignment rests on how the caller declares the
    // slot.
    T* allocate(std::size_t count) {
        if (count * sizeof(T) > Slot.size())
            throw std::bad_alloc();
        return reinterpret_cast<T*>(Slot.data());
    }
    // The slot is not from the heap, so there is nothing to give back.
    void deallocate(T*, std::size_t) {}
    bool operator==(const SameMemory&) const = default;

    std::span<std::byte> Slot;
};

// A picture kept from frame to frame must not take a new texture for the one whose memory it took, nor miss what a
// material's own texture shows when something draws into it.
TEST_F(OverlayTest, ARestingPictureShowsANewTextureInAnOldOnesMemoryAndAMaterialsDrawnTexture) {
    // It outlasts the application, which may let the texture go only when it ends.
    alignas(std::max_align_t) static std::array<std::byte, 1024> slot;
    // A pointer to a pointer, so that the test and the overlay share one handle: the test empties
    // it and the callback, finding it empty, fills it again.
    const auto texture = std::make_shared<std::shared_ptr<PixelTexture>>();
    const auto drawnInto = std::make_shared<RenderTexture>(4, 4);
    // What is drawn into a texture keeps the texture's clear alpha: this shows the colours alone.
    AssetFiles::AddText("Shaders/Test.glsl", R"(#include "Include/Sprite"
        #ifdef FRAGMENT
        void main() {
            o_Color = vec4(texture(_MainTex, v_Uv).rgb, 1.0);
        }
        #endif)");
    const auto material = std::make_shared<Material>(Shader::Find("Test"));
    material->SetTexture("_MainTex", drawnInto);
    // The new texture is made while the overlays are gathered, once the old one's memory is free.
    Graphics::AddOverlay(0, [texture, material](DrawList& list) {
        if (!*texture)
            *texture =
                std::allocate_shared<PixelTexture>(SameMemory<PixelTexture>(slot), Bitmap(1, 1, Pixel::From(kBlue)));
        // The left half shows the texture that gets replaced, the right half the material whose
        // texture is drawn into.
        list.AddRect({.Picture = texture->get()}, {0, 0, 270, 960}, kWhole, kWhite);
        list.AddRect({.Look = material.get()}, {270, 0, 270, 960}, kWhole, kWhite);
    });
    const auto brush = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    const auto paint = [&](const Color& color) {
        Graphics::Blit(*std::make_shared<PixelTexture>(Bitmap(1, 1, Pixel::From(color))), *drawnInto, *brush);
    };

    *texture = std::allocate_shared<PixelTexture>(SameMemory<PixelTexture>(slot), Bitmap(1, 1, Pixel::From(kRed)));
    // The first picture holds all; the second keeps what did not change.
    Picture();
    // Painted after the first picture, so the right half turns red only if drawing into a
    // material's texture marks the kept picture as changed.
    paint(kRed);
    const Bitmap before = Picture();
    ASSERT_THAT(before.At(5, 5), IsColor("#F00"));
    ASSERT_THAT(before.At(400, 5), IsColor("#F00"));

    const PixelTexture* old = texture->get();
    // Destroys the old texture before the next picture, which frees the slot for the new one.
    texture->reset();
    paint(kBlue);
    const Bitmap after = Picture();
    // Proves that the new texture really has the old address; otherwise the colours below would
    // say nothing about mistaken identity.
    ASSERT_EQ(texture->get(), old);
    EXPECT_THAT(after.At(5, 5), IsColor("#00F"));
    EXPECT_THAT(after.At(400, 5), IsColor("#00F"));
}

TEST_F(OverlayTest, AMarkCutsAHole) {
    const auto mark = AddMaterial("Mark", R"("shader": "@Shaders/Sprites/Default", "stencil": "Mark")");
    const auto outside = AddMaterial("Outside", R"("shader": "@Shaders/Sprites/Default", "stencil": "Outside")");
    // The mark is white but must leave no colour behind: it only notes its area for the stencil.
    // The red cover then skips that area, and the blue from beneath shows through the hole.
    Cover(0, {}, kBlue);
    Cover(1, {mark.Get()}, kWhite, {0, 0, 100, 100});
    Cover(2, {outside.Get()}, kRed);

    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(50, 50), IsColor("#00F"));
    EXPECT_THAT(picture.At(150, 50), IsColor("#F00"));
}

TEST_F(OverlayTest, KeywordsPropertiesBlendFactorsAndTheBackdropReachTheShader) {
    AssetFiles::AddText("Shaders/Test.glsl", R"(#include "Include/Sprite"
        #pragma blend One [Keep]
        #pragma default _Green 0.5
        #ifdef FRAGMENT
        uniform float _Green;
        uniform sampler2D _Backdrop;
        void main() {
            o_Color = vec4(0.0, _Green, 0.0, 1.0);
        #ifdef SWAP
            o_Color.r = texture(_Backdrop, ScreenUv()).b;
        #endif
        }
        #endif)");
    const auto material = std::make_shared<Material>(Shader::Find("Test"));
    // The blue is there to be kept or lost. With Keep not set, nothing of it remains, and the
    // default of 0.5 for _Green gives #008000.
    Cover(0, {}, kBlue);
    Cover(1, {material.get()}, kWhite);
    EXPECT_THAT(Picture().At(5, 5), IsColor("#008000"));

    const auto copy = material->Clone();
    // The copy is made before these changes and must not share them. SWAP takes red from the blue
    // of the backdrop, _Green gives full green, and a Keep of One adds the blue beneath: together
    // white.
    material->SetKeyword("SWAP", true);
    material->SetFloat("_Green", 1);
    material->SetInt("Keep", static_cast<int>(BlendFactor::One));
    EXPECT_THAT(Picture().At(5, 5), IsColor("#FFF"));
    EXPECT_FALSE(copy->IsKeywordEnabled("SWAP"));
}

TEST_F(OverlayTest, ACoverageTextureStartsClearAndShowsLaterPatches) {
    const auto texture = std::make_shared<CoverageTexture>(3, 3);
    Cover(0, {.Picture = texture.get()}, kBlue);
    // Drawn once while still empty, so the patch has to reach a texture that is already in use.
    EXPECT_THAT(Picture().At(1, 1), IsColor("#000"));
    // A patch at the corner, one wide and two high. Stretched over the screen, each texel fills a
    // third of it both ways, so the pixel just below half height lies in the second row and the
    // one at the right edge in an untouched column.
    texture->Add({{0, 0}, {1, 2}, {255, 255}});
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(1, 1), IsColor("#00F"));
    EXPECT_THAT(picture.At(1, picture.Height() / 2 - 1), IsColor("#00F"));
    EXPECT_THAT(picture.At(picture.Width() - 1, 1), IsColor("#000"));
}

TEST_F(OverlayTest, AShaderErrorNamesItsFileAndLineOnce) {
    AssetFiles::AddText("Shaders/Faulty.glsl", "// Fine.\nfloat Half() { return missing; }\n");
    // The fault is on the second line of an included file, so the count has to start afresh there
    // and not run on through the joined text.
    AssetFiles::AddText("Shaders/Test.glsl", "#include \"Include/Sprite\"\n#include \"Faulty\"\n");
    const auto material = std::make_shared<Material>(Shader::Find("Test"));
    Cover(0, {material.get()}, kWhite);

    Picture();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Shaders/Faulty.glsl:2")));
    // Draws with the broken shader once more, which must not report the error a second time.
    Picture();
}

TEST_F(OverlayTest, PreparingDrawsNothingOneMaterialAFrameAndSkipsTheGone) {
    Cover(0, {}, kBlue);
    const Bitmap before = Picture();
    Picture();
    const int draws = Graphics::Statistics().DrawCalls; // Those of a picture that has not changed.

    const Ref<Material> kept = AddMaterial("Materials/Kept", R"("shader": "@Shaders/Checker")");
    auto gone = std::make_shared<Material>(Assets::Load<Shader>("Shaders/Checker"));
    Graphics::Prepare(gone);
    Graphics::Prepare(kept, {"_MainTex"});
    Graphics::Prepare(kept);
    // Waiting to be prepared must not keep a material alive. This one was first in line, yet it
    // costs neither a draw nor a frame.
    gone.reset();

    // Two requests for the same material, with and without a texture, take one frame each, and the
    // third frame has nothing left. The pixels in the middle and near the corner show that
    // preparing leaves no trace.
    for (const int extra : {1, 1, 0}) {
        const Bitmap picture = Picture();
        EXPECT_EQ(Graphics::Statistics().DrawCalls, draws + extra);
        EXPECT_EQ(picture.At(270, 480), before.At(270, 480));
        EXPECT_EQ(picture.At(3, 3), before.At(3, 3));
    }
}

TEST_F(OverlayTest, EveryShippedShaderCompiles) {
    // Keeps the materials alive for the picture. The vector may move its pointers as it grows, but
    // the materials stay where they are, so the bare pointers given to Cover hold.
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& path : Assets::List("Shaders/")) {
        // The files under Include are parts for other shaders and do not stand alone. The rest are
        // drawn with an empty area, which still needs the shader but fills no pixels.
        if (path.find("/Include/") == std::string::npos)
            Cover(0, {materials.emplace_back(std::make_shared<Material>(Assets::Load<Shader>(path))).get()}, kWhite,
                  {});
    }
    Picture();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, std::ssize(materials));
}

using WindowlessTest = Testing::EngineTest;

TEST_F(WindowlessTest, ASceneRunsAndItsPictureIsBlack) {
    // The shadow is there to show that components which draw can run without anything to draw
    // with.
    Spawn(R"({"components": {"Camera": {}, "BlobShadow": {}}})");
    Step();
    EXPECT_THAT(Graphics::Screenshot().At(270, 480), IsColor("#000"));
}

} // namespace
