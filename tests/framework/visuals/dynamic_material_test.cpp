/*
 * Checks the state that DynamicMaterial, its group, its animators and related components leave on
 * renderers, without looking at drawn pixels. Most tests build an object with Make, change a
 * component or the image, let frames pass and then read the image's colour or material. Time
 * matters throughout: switching a component on or off is checked at once, while changed values are
 * read after a frame, which Shown supplies.
 */
#include "engine/assets/assets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/visuals/animators/alpha_group.h"
#include "framework/visuals/animators/color_animators.h"
#include "framework/visuals/animators/shiny_animator.h"
#include "framework/visuals/materials/dynamic_material.h"
#include "framework/visuals/materials/material_wrappers.h"
#include "framework/visuals/renderers/mono_graphic.h"
#include "framework/visuals/renderers/renderer_wrapper.h"
#include "support/visuals_test.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

namespace Visuals = Orvalis::Framework::Visuals;
namespace Animator = Visuals::DynamicMaterial::Animator;
using Animator::Shiny::ShinyAnimator;
using Animator::Shiny::ShinyShared;
using Visuals::DynamicMaterial::DynamicMaterial;
using Visuals::MaterialCore::SharedMaterial;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Make fills both references, and a test has to call it before it uses Shown or either of them.
class DynamicMaterialTest : public Testing::VisualsTest<Testing::EngineTest> {
protected:
    void Make(std::string_view components = R"("DynamicMaterial": {})") {
        const auto object = Show(components);
        m_Material = object->GetComponent<DynamicMaterial>();
        m_Image = object->GetComponent<Image>();
    }

    // Advances one frame before reading, because changed values reach the image's material with
    // the update. Running animations move on by that frame as well.
    Ref<Material> Shown() {
        Step();
        return m_Image->GetMaterial();
    }

    Ref<DynamicMaterial> m_Material;
    Ref<Image> m_Image;
};

// Walks from shared materials to one of the component's own. Colour and mask alone are met by
// shared instances; the hue needs a material with keywords.
TEST_F(DynamicMaterialTest, TakesTheCheapestMaterialThatShowsItsValues) {
    const SharedMaterial& shared = SharedMaterial::Instance();
    Make();
    EXPECT_EQ(m_Image->GetMaterial(), shared.ALPHA);
    m_Material->SetColor(kRed);
    EXPECT_EQ(Shown(), shared.ALPHA_TINT);
    m_Material->MaskEnabled = true;
    EXPECT_EQ(Shown(), shared.ALPHA_TINT_MASK);

    m_Material->SetHue(0.5f, false);
    EXPECT_THAT(Shown()->Keywords(), ElementsAre("HUE", "MASK", "TINT"));
    // Under Multiply the separate HUE and TINT keywords give way to the merged ADVANCED and BASIC,
    // while MASK stays until the mask is switched off.
    m_Material->SetBlendMode(Visuals::BlendModeFast::BlendMode::Multiply);
    EXPECT_THAT(Shown()->Keywords(), ElementsAre("ADVANCED", "BASIC", "MASK"));
    m_Material->SetMaskGui(false);
    EXPECT_EQ(Shown()->GetShader(), shared.SHADER_MUTIPLY_COLOR_OPERATION);

    m_Material->SetBlendMode(Visuals::BlendModeFast::_BlendMode::Screen);
    // This frame lets Screen take effect, so the exact keyword list below also proves that its
    // keyword is removed when SoftLight follows.
    Step();
    m_Material->SetBlendMode(Visuals::BlendModeFast::_BlendMode::SoftLight);
    const Ref<Material> own = Shown();
    EXPECT_THAT(own->Keywords(), ElementsAre("ADVANCED", "BASIC", "BLENDMODES_MODE_SOFTLIGHT"));

    m_Material->SetEnabled(false);
    // Read without a frame in between: disabling takes the material away at once, and enabling
    // brings back the same instance, not an equal one.
    EXPECT_FALSE(m_Image->GetMaterial());
    m_Material->SetEnabled(true);
    EXPECT_EQ(m_Image->GetMaterial(), own);
}

TEST_F(DynamicMaterialTest, MapsItsValuesToShaderProperties) {
    // Hue is multiplied by pi. The other three treat the two sides of zero differently: saturation
    // -0.5 becomes 0.5 but 0.5 becomes -1.5, and contrast -0.2 becomes 0.8 but 0.2 becomes 3. The
    // member pointers write the fields directly, so the update has to notice the change without a
    // setter.
    const std::tuple<float DynamicMaterial::*, float, const char*, float> cases[] = {
        {&DynamicMaterial::Hue, 0.5f, "_Hue", 1.570795f},
        {&DynamicMaterial::Saturation, -0.5f, "_Saturation", 0.5f},
        {&DynamicMaterial::Saturation, 0.5f, "_Saturation", -1.5f},
        {&DynamicMaterial::Contrast, 0.2f, "_Contrast", 3.0f},
        {&DynamicMaterial::Contrast, -0.2f, "_Contrast", 0.8f},
        {&DynamicMaterial::BrightnessMultiply, 0.2f, "_BrightnessMultiply", 2.0f},
        {&DynamicMaterial::BrightnessMultiply, -0.2f, "_BrightnessMultiply", 0.8f},
    };
    Make();
    for (const auto& [field, value, property, expected] : cases) {
        *m_Material.*field = value;
        EXPECT_FLOAT_EQ(Shown()->GetFloat(property), expected) << property << " " << value;
    }
}

TEST_F(DynamicMaterialTest, OverlayHasNoBlendFactors) {
    Material material;
    SetBlendMode(material, Visuals::BlendModeFast::BlendMode::Alpha);
    // Overlay comes second to show that it reports an error and leaves the factors 5 and 10 in
    // place.
    SetBlendMode(material, Visuals::BlendModeFast::BlendMode::Overlay);
    EXPECT_THAT(TakeErrors(), ElementsAre("BLEND MODE NIEJE DEFINOVANY"));
    EXPECT_EQ(std::pair(material.GetInt("MySrcMode"), material.GetInt("MyDstMode")), std::pair(5, 10));
}

TEST_F(DynamicMaterialTest, ReadsColourCodesAndReplacesBadOnes) {
    Make();
    EXPECT_EQ(m_Material->GetColorCode(), "On|Alpha|0|FFFFFFFF|0|0|0|0|Off");
    // The first field chooses the enum that the second is read from: On for BlendMode, Off for
    // _BlendMode. Mode names are read without regard to case and written back in their proper
    // spelling.
    m_Material->SetColorCode("Off|softlight|-0.5|FF000080|0.25|1|2|3|On");
    EXPECT_EQ(m_Material->GetColorCode(), "Off|SoftLight|-0.5|FF000080|0.25|1|2|3|On");
    // An unreadable colour keeps the one before, FF000080, and gives no warning.
    m_Material->SetColorCode("On|Alpha|0|nonsense|0|0|0|0|Off");
    EXPECT_EQ(m_Material->GetColorCode(), "On|Alpha|0|FF000080|0|0|0|0|Off");
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());

    // Each case starts from the result of the one before. Fields are taken from left to right and
    // those ahead of the bad one stay: "1x" in fifth place leaves Additive, 1 and FFFFFFFF
    // applied, but the final On is not reached. In the second case Off is kept, and the mode falls
    // back to the SoftLight set earlier.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a|b", "", "On|Alpha|0|FF000080|0|0|0|0|Off"},
        {"off|alpha|1|FFFFFFFF|0|0|0|0|Off", " 'alpha' is no blend mode", "Off|SoftLight|0|FF000080|0|0|0|0|Off"},
        {"On|Additive|1|FFFFFFFF|1x|0|0|0|On", " '1x' is no number", "On|Additive|1|FFFFFFFF|0|0|0|0|Off"},
    };
    for (const auto& [code, failure, result] : cases) {
        // Built before the call, because the warning quotes the code that the field held until
        // then.
        const std::string warning = fmt::format("DYNAMIC MATERIAL INVALID COLOR CODE{}{}{}", *failure ? ": " : "",
                                                m_Material->ColorCode, failure);
        m_Material->SetColorCode(code);
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(warning));
        EXPECT_EQ(m_Material->ColorCode, result);
    }

    // A field without a name spoils the fallback too, which is reported and not tried again.
    m_Material->BlendMode = static_cast<Visuals::BlendModeFast::BlendMode>(99);
    // The value 99 has no name and is written as an empty second field, which cannot be read back.
    m_Material->SetColorCode("a|b");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("DYNAMIC MATERIAL INVALID COLOR CODEOn|Additive|1|FFFFFFFF|0|0|0|0|Off",
                            "DYNAMIC MATERIAL INVALID COLOR CODE: On||1|FFFFFFFF|0|0|0|0|Off '' is no blend mode"));
    EXPECT_EQ(m_Material->ColorCode, "On||1|FFFFFFFF|0|0|0|0|Off");
}

TEST_F(DynamicMaterialTest, AdoptsAColourFromOutsideAtOnceWhileAlertAndWithinASecondOtherwise) {
    Make();
    m_Image->SetColor(kRed);
    Step();
    EXPECT_EQ(m_Material->Color, kRed);

    // Outlasts the alert phase, so the next single frame does not yet notice the blue.
    RunFor(1.2);
    m_Image->SetColor(kBlue);
    Step();
    EXPECT_EQ(m_Material->Color, kRed);
    RunFor(1);
    EXPECT_EQ(m_Material->Color, kBlue);
}

TEST_F(DynamicMaterialTest, DoesNotTakeItsOwnEarlierColourForOneFromOutside) {
    Make();
    m_Material->SetColor(kRed);
    m_Material->SetEnabled(false);
    // Set while disabled, so the image's colour may differ from the component's on enabling. The
    // component's must win here, unlike a colour set from outside.
    m_Material->SetColor(kBlue);
    m_Material->SetEnabled(true);
    EXPECT_EQ(m_Image->GetColor(), kBlue);
}

TEST_F(DynamicMaterialTest, ANewColourTweenEndsTheOneBefore) {
    Make();
    const Tween first = m_Material->DoColor(kRed, 5, 0);
    m_Material->DoAlpha(0, 0.2f, 0.1f);
    // The first tween ends as soon as the second is created, before any frame has run, so no red
    // is left in the final colour.
    EXPECT_FALSE(first);
    RunFor(0.5);
    EXPECT_EQ(m_Image->GetColor(), kWhite.WithAlpha(0));
}

TEST_F(DynamicMaterialTest, AGroupDressesItsTreeAndGivesItBack) {
    // Left is ignored itself, but its child Star is not, so the group still colours the star.
    const auto root = Spawn(R"({"rect": {},
        "components": {"Image": {"color": "#FF0000"},
                       "DynamicMaterialGroup": {"Color": "#0000FF", "IgnoreGameObjects": ["Left"]}},
        "children": {"Label": {"rect": {}, "components": {"Text": {}}},
                     "Left": {"rect": {}, "components": {"Image": {}},
                              "children": {"Star": {"components": {"SpriteRenderer": {}}}}}}})");
    // The group is found as a DynamicMaterial, the type it shares its switch and wrapper with.
    const auto group = root->GetComponent<DynamicMaterial>();
    const auto text = root->GetComponentInChildren<Text>();
    const auto star = root->GetComponentInChildren<SpriteRenderer>();
    const auto images = root->GetComponentsInChildren<Image>();
    const auto colors = [&] {
        return std::vector{images[0]->GetColor(), text->GetColor(), images[1]->GetColor(), star->GetColor()};
    };

    // The second round shows that the original colours, not the group's blue, are what is
    // remembered when it dresses the tree again.
    for (int round = 0; round < 2; ++round) {
        group->SetEnabled(true);
        RunFor(1.5);
        EXPECT_THAT(colors(), ElementsAre(kBlue, kBlue, kWhite, kBlue));
        EXPECT_EQ(group->GetRendererWrapper().GetMaterial(), SharedMaterial::Instance().ALPHA_TINT);
        EXPECT_FALSE(text->GetMaterial() || images[1]->GetMaterial());

        group->SetEnabled(false);
        EXPECT_THAT(colors(), ElementsAre(kRed, kWhite, kWhite, kWhite));
        EXPECT_EQ(star->SharedMaterial(), SharedMaterial::Instance().ALPHA);
    }
}

// Without a renderer the graphic reports white; the one added afterwards is found when the next
// colour is set.
TEST_F(DynamicMaterialTest, AMonoGraphicFindsARendererThatComesLater) {
    const auto graphic = GameObject::Create("Star")->AddComponent<Visuals::MonoGraphic>();
    EXPECT_EQ(graphic->color(), kWhite);
    const auto renderer = graphic->GetGameObject()->AddComponent<SpriteRenderer>();
    graphic->color(kRed);
    graphic->DOFade(0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_EQ(renderer->GetColor(), kRed.WithAlpha(0.5f));
}

TEST_F(DynamicMaterialTest, OnlyASpriteCutFromItsTextureHasTextureCoordinatesOfItsOwn) {
    const auto texture = std::make_shared<PixelTexture>(Bitmap(256, 256));
    // Coordinates are offset and size as shares of the texture: 64 / 256 = 0.25 and 128 / 256 =
    // 0.5. A whole texture, a sprite without one and a missing sprite all give (0, 0, 1, 1).
    const std::vector<std::pair<std::shared_ptr<Sprite>, Vector4>> cases = {
        {std::make_shared<Sprite>(texture, Rect{64, 128, 64, 64}, Vector2(0.5f), 100), {0.25f, 0.5f, 0.25f, 0.25f}},
        {std::make_shared<Sprite>(texture), {0, 0, 1, 1}},
        {std::make_shared<Sprite>(nullptr, Rect{0, 0, 64, 64}, Vector2(0.5f), 100), {0, 0, 1, 1}},
        {nullptr, {0, 0, 1, 1}},
    };
    for (const auto& [sprite, expected] : cases) {
        const auto image = Show("")->GetComponent<Image>();
        image->SetSprite(sprite);
        const Visuals::RendererWrapper wrapper(image->GetGameObject());
        EXPECT_EQ(wrapper.IsSubtexture(), expected != Vector4(0, 0, 1, 1));
        EXPECT_EQ(wrapper.GetTextureCoords(), expected);
    }
}

TEST_F(DynamicMaterialTest, AnAlphaGroupWritesOnlyWhenItsAlphaChanges) {
    Make(R"("AlphaGroup": {})");
    m_Image->SetColor(kRed.WithAlpha(0.2f));
    Step();
    // The first write replaces the alpha of 0.2 with 1 and keeps the red. The group's alpha then
    // stays the same, so the clear colour set next is left alone.
    EXPECT_EQ(m_Image->GetColor(), kRed);
    m_Image->SetColor(kClear);
    Step();
    EXPECT_EQ(m_Image->GetColor(), kClear);
}

TEST_F(DynamicMaterialTest, AnimatorsAddToTheDesignersValuesAndSwitchOff) {
    Make(R"("DynamicMaterial": {"Saturation": -0.25},
            "DynamicMaterialAnimator": {"_Transition": "Saturation", "FromTo": [0, -1],
                                        "GlobalTimeSettings": {"EaseFunction": "Linear"}},
            "ColorBasicAnimator": {"GlobalTimeSettings": {"EaseFunction": "Linear"}})");
    Step(15);
    // A quarter of the way from 0 to -1 adds -0.25 to the designer's -0.25, and the sum -0.5 maps
    // to 0.5. Shown runs one more frame, hence the tolerance.
    EXPECT_NEAR(Shown()->GetFloat("_Saturation"), 0.5f, 0.02f);
    EXPECT_NEAR(m_Image->GetColor().A, 0.25f, 0.02f);
    // The animated share is kept apart from the field, so switching the animator off returns the
    // shader to 0.25.
    EXPECT_EQ(m_Material->Saturation, -0.25f);

    m_Image->GetComponent<Animator::DynamicMaterialAnimator>()->SetEnabled(false);
    m_Image->GetComponent<Animator::ColorBasicAnimator>()->SetEnabled(false);
    EXPECT_EQ(Shown()->GetFloat("_Saturation"), 0.25f);
    EXPECT_EQ(m_Image->GetColor().A, 0);
}

TEST_F(DynamicMaterialTest, AShinePicksItsTextureAndFollowsTheSprite) {
    Make(
        R"("DynamicMaterial": {}, "ShinyAnimator": {"_ShinyType": "LEFT", "ShinyTexture": "@Sprites/Visuals/ShinyClassic"})");
    const auto shine = m_Image->GetComponent<ShinyAnimator>();
    // The type LEFT wins over the texture named beside it.
    EXPECT_EQ(shine->ShinyTexture, ShinyShared::Instance().LEFT);

    const auto own = std::make_shared<PixelTexture>(Bitmap(256, 256));
    shine->ShinyTexture = own;
    shine->SetAllValues();
    // A texture that is not the type's own turns the type into CUSTOM.
    EXPECT_EQ(shine->_ShinyType, ShinyAnimator::ShinyType::CUSTOM);

    const auto part = std::make_shared<Sprite>(own, Rect{64, 128, 64, 64}, Vector2(0.5f), 100);
    // Frames pass before the sprite is exchanged, so the coordinates below come from following the
    // change, not from the start.
    Step(2);
    m_Image->SetSprite(part);
    EXPECT_EQ(Shown()->GetVector("_TexcoordAtlas"), Vector4(0.25f, 0.5f, 0.25f, 0.25f));
    EXPECT_EQ(Shown()->GetTexture("_MainTex2"), own.get());

    // The remembered texture gives way to a type's own; an emptied field does not.
    shine->_ShinyType = ShinyAnimator::ShinyType::TOP;
    shine->SetAllValues();
    EXPECT_EQ(shine->ShinyTexture, ShinyShared::Instance().TOP);
    shine->ShinyTexture = nullptr;
    shine->SetAllValues();
    EXPECT_EQ(shine->_ShinyType, ShinyAnimator::ShinyType::CUSTOM);
    EXPECT_FALSE(shine->ShinyTexture);
    EXPECT_FALSE(Shown()->GetTexture("_MainTex2"));
}

} // namespace
