/*
 * Draws sprites over a backdrop and compares the picture's pixels with colours worked out on the
 * CPU. Two maps hold one formula for each blend mode, on channels from 0 to 1, and ToHtml turns a
 * result into the code that the middle pixel must match. Effects that move or cut the picture are
 * judged by a string of bright and dark quarters instead. The backdrop has to be shown before the
 * sprite, which blends with what is already there.
 */
#include "engine/assets/asset_files.h"
#include "engine/core/enum_names.h"
#include "framework/visuals/materials/dynamic_material.h"
#include "support/visuals_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace Engine;
using Testing::IsColor;

namespace {

namespace Visuals = Orvalis::Framework::Visuals;
using Fast = Visuals::BlendModeFast::BlendMode;
using Layer = Visuals::BlendModeFast::_BlendMode;
using Visuals::DynamicMaterial::DynamicMaterial;

constexpr int kSide = 64;

/// From the backdrop's colour and the sprite's to the one on screen.
using Formula = std::function<Vector3(Vector3, Vector3)>;

// Takes a plain function pointer, so a lambda passed in must not capture anything.
Formula PerChannel(float (*blend)(float, float)) {
    return [=](Vector3 b, Vector3 s) { return Vector3(blend(b.r, s.r), blend(b.g, s.g), blend(b.b, s.b)); };
}

// The maximum cuts off negative results: b = 0.2 and s = 0.5 give 1 - 0.8 / 0.5 = -0.6, which
// becomes 0.
float Burn(float b, float s) {
    return std::max(0.0f, 1 - (1 - b) / s);
}

float Dodge(float b, float s) {
    return std::min(1.0f, b / (1 - s));
}

// Both branches give b at s = 0.5, so there is no jump. The Overlay formula exchanges the
// arguments, which lets the backdrop choose the branch.
float HardLight(float b, float s) {
    return s <= 0.5f ? 2 * b * s : 1 - 2 * (1 - b) * (1 - s);
}

float Luminance(Vector3 c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Shifts the three channels alike, then pulls them towards the grey of the wanted luminance if one
// has left the range. Red (1, 0, 0) brought to 0.5 becomes (1.2, 0.2, 0.2) and, scaled by 0.5 /
// 0.7 around 0.5, ends near (1, 0.29, 0.29).
Vector3 WithLuminance(Vector3 c, float luminance) {
    c += luminance - Luminance(c);
    const auto [low, high] = std::minmax({c.r, c.g, c.b});
    if (low < 0)
        return luminance + (c - luminance) * luminance / (luminance - low);
    return high > 1 ? luminance + (c - luminance) * (1 - luminance) / (high - luminance) : c;
}

// Moves the lowest channel of c to 0 and stretches the spread to that of other: (70, 150, 215)
// with a spread of 170 becomes about (0, 94, 170). A grey c has no spread and would divide by
// zero. Luminance is not kept, so callers pass the result on to WithLuminance.
Vector3 WithChromaOf(Vector3 c, Vector3 other) {
    const auto [low, high] = std::minmax({c.r, c.g, c.b});
    const auto [otherLow, otherHigh] = std::minmax({other.r, other.g, other.b});
    return (c - low) / (high - low) * (otherHigh - otherLow);
}

const std::map<Fast, Formula> kFastFormulas = {
    {Fast::NoAlpha, [](Vector3, Vector3 s) { return s; }},
    {Fast::Alpha, [](Vector3, Vector3 s) { return s; }},
    {Fast::Additive, [](Vector3 b, Vector3 s) { return b + s; }},
    {Fast::Multiply, [](Vector3 b, Vector3 s) { return b * s; }},
    {Fast::Overlay, [](Vector3 b, Vector3 s) { return 2.0f * b * s; }},
};

// Sums are not clamped here. HardMix rounds them down: 70 + 230 passes 255 and gives 1, while 150
// + 90 gives 0.
const std::map<Layer, Formula> kLayerFormulas = {
    {Layer::Darken, [](Vector3 b, Vector3 s) { return glm::min(b, s); }},
    {Layer::Multiply, [](Vector3 b, Vector3 s) { return b * s; }},
    {Layer::ColorBurn, PerChannel(Burn)},
    {Layer::LinearBurn, [](Vector3 b, Vector3 s) { return b + s - 1.0f; }},
    {Layer::DarkerColor, [](Vector3 b, Vector3 s) { return Luminance(b) < Luminance(s) ? b : s; }},
    {Layer::Lighten, [](Vector3 b, Vector3 s) { return glm::max(b, s); }},
    {Layer::Screen, [](Vector3 b, Vector3 s) { return 1.0f - (1.0f - b) * (1.0f - s); }},
    {Layer::ColorDodge, PerChannel(Dodge)},
    {Layer::LinearDodge, [](Vector3 b, Vector3 s) { return b + s; }},
    {Layer::LighterColor, [](Vector3 b, Vector3 s) { return Luminance(b) > Luminance(s) ? b : s; }},
    {Layer::Overlay, PerChannel([](float b, float s) { return HardLight(s, b); })},
    {Layer::SoftLight, PerChannel([](float b, float s) {
         return s <= 0.5f ? 2 * b * s + b * b * (1 - 2 * s) : 2 * b * (1 - s) + std::sqrt(b) * (2 * s - 1);
     })},
    {Layer::HardLight, PerChannel(HardLight)},
    {Layer::VividLight, PerChannel([](float b, float s) { return s <= 0.5f ? Burn(b, 2 * s) : Dodge(b, 2 * s - 1); })},
    {Layer::LinearLight, [](Vector3 b, Vector3 s) { return b + 2.0f * s - 1.0f; }},
    {Layer::PinLight, [](Vector3 b, Vector3 s) { return glm::clamp(b, 2.0f * s - 1.0f, 2.0f * s); }},
    {Layer::HardMix, [](Vector3 b, Vector3 s) { return glm::floor(b + s); }},
    {Layer::Difference, [](Vector3 b, Vector3 s) { return glm::abs(b - s); }},
    {Layer::Exclusion, [](Vector3 b, Vector3 s) { return 0.5f - 2.0f * (b - 0.5f) * (s - 0.5f); }},
    {Layer::Subtract, [](Vector3 b, Vector3 s) { return b - s; }},
    {Layer::Divide, [](Vector3 b, Vector3 s) { return b / s; }},
    {Layer::Hue, [](Vector3 b, Vector3 s) { return WithLuminance(WithChromaOf(s, b), Luminance(b)); }},
    {Layer::Saturation, [](Vector3 b, Vector3 s) { return WithLuminance(WithChromaOf(b, s), Luminance(b)); }},
    {Layer::Color, [](Vector3 b, Vector3 s) { return WithLuminance(s, Luminance(b)); }},
    {Layer::Luminosity, [](Vector3 b, Vector3 s) { return WithLuminance(b, Luminance(s)); }},
};

std::string ToHtml(Vector3 color) {
    const Pixel pixel = Pixel::From({color.r, color.g, color.b, 1});
    return fmt::format("#{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B);
}

class DrawnEffectsTest : public Testing::VisualsTest<Testing::DrawingTest> {
protected:
    DrawnEffectsTest() : VisualsTest(DisplaySettings{.Width = kSide, .Height = kSide}) {
        AssetFiles::AddText("LeftHalf.svg",
                            R"(<svg width="64" height="64"><rect width="32" height="64" fill="#FFF"/></svg>)");
    }

    void ShowBackdrop(std::string_view color) { Show("", fmt::format(R"("color": "{}")", color)); }
    Pixel Middle() { return Picture().At(kSide / 2, kSide / 2); }

    /// The four quarters' middles, from the top left in reading order: '#' for bright, '.' for dark.
    std::string Quarters() {
        // One picture serves the four samples, so they show the same moment.
        const Bitmap picture = Picture();
        std::string quarters;
        for (const int y : {48, 16}) {
            for (const int x : {16, 48})
                quarters += picture.At(x, y).R > 127 ? '#' : '.';
        }
        return quarters;
    }
};

TEST_F(DrawnEffectsTest, EveryBlendModeDrawsItsFormula) {
    // A mode added to either enum without a formula stops the test here instead of going
    // unchecked.
    ASSERT_EQ(kFastFormulas.size(), Enumerators<Fast>().size());
    ASSERT_EQ(kLayerFormulas.size(), Enumerators<Layer>().size());
    // The channels rise in one colour and fall in the other, and none is 0 or 1, so no formula
    // divides by zero and the hue and saturation modes have a spread to work on.
    const Vector3 cool = Vector3(70, 150, 215) / 255.0f;
    const Vector3 warm = Vector3(230, 90, 60) / 255.0f;

    for (const auto& [back, front] : {std::pair(cool, warm), std::pair(warm, cool)}) {
        ShowBackdrop(ToHtml(back));
        const auto material = Show(R"("DynamicMaterial": {})")->GetComponent<DynamicMaterial>();
        const auto check = [&](auto mode, const Formula& formula) {
            material->SetBlendMode(mode);
            // Alpha has to return to 1 here, since the previous check left the same material at 0.
            material->SetColor({front.r, front.g, front.b, 1});
            EXPECT_THAT(Middle(), IsColor(ToHtml(formula(back, front)))) << material->GetColorCode();

            material->SetAlpha(0);
            // The name is compared because mode can belong to either of two enum types.
            const bool ignoresAlpha = EnumName(mode) == "NoAlpha";
            EXPECT_THAT(Middle(), IsColor(ToHtml(ignoresAlpha ? front : back))) << material->GetColorCode();
        };
        for (const auto& [mode, formula] : kLayerFormulas)
            check(mode, formula);
        // The shared materials, and then the renderer's own, with and without the mask.
        for (const float brightness : {0.0f, 0.0001f}) {
            for (const bool mask : {false, true}) {
                // A brightness of 0.0001 is about 0.03 of one step in 255, so the formulas still
                // hold.
                material->SetBrightnessAddictive(brightness, false);
                material->SetMaskGui(mask);
                for (const auto& [mode, formula] : kFastFormulas)
                    check(mode, formula);
            }
        }
    }
}

TEST_F(DrawnEffectsTest, ColourOperationsDrawAlikeWithSeparateAndMergedKeywords) {
    // The colour #C04020 is 192, 64, 32. Contrast -0.5 halves the distance to 128 and gives 160,
    // 96, 80, and an added brightness of 0.125 raises each channel by 32.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Saturation": -1)", "#666666"},           {R"("Hue": 0.66667)", "#20C040"},
        {R"("Contrast": -0.5)", "#A06050"},           {R"("BrightnessAddictive": 0.125)", "#E06040"},
        {R"("BrightnessMultiply": -0.5)", "#602010"},
    };
    for (const char* mode : {R"("BlendMode": "Alpha")", R"("FastBlendModes": false, "_BlendMode": "Lighten")"}) {
        for (const auto& [operation, expected] : cases) {
            // Lighten would otherwise keep the brighter channels of the round before; over black
            // it shows the sprite's colour, just as Alpha does.
            ShowBackdrop("#000000");
            Show(fmt::format(R"("DynamicMaterial": {{"Color": "#C04020", {}, {}}})", mode, operation));
            EXPECT_THAT(Middle(), IsColor(expected)) << mode << operation;
        }
    }
}

TEST_F(DrawnEffectsTest, ImagesThatShareATintMaterialKeepTheirOwnTints) {
    ShowBackdrop("#000000");
    Show(R"("DynamicMaterial": {"BlendMode": "Additive", "Color": "#FF0000"})");
    Show(R"("DynamicMaterial": {"BlendMode": "Additive", "Color": "#0000FF"})");
    // With one tint for both images, this would be pure red or pure blue.
    EXPECT_THAT(Middle(), IsColor("#FF00FF"));
}

TEST_F(DrawnEffectsTest, ShaderEffectsMoveAndMaskThePicture) {
    // The unmoved left half reads "#.#.", the same half moved to the right ".#.#", and a quarter
    // turn clockwise "##..". NoAlpha with full brightness whitens the transparent half too, until
    // the mask cuts it off again.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"("DynamicMaterial": {"BlendMode": "NoAlpha", "BrightnessAddictive": 1})", "@LeftHalf", "####"},
        {R"("DynamicMaterial": {"BlendMode": "NoAlpha", "BrightnessAddictive": 1, "MaskEnabled": true})", "@LeftHalf",
         "#.#."},
        {R"("ClipRotation": {"_RotationSpeed": 90})", "@LeftHalf", "##.."},
        {R"("ClipRotation": {"_ClipY": 0.5})", "@LeftHalf", "#..."},
        {R"("InfiniteMove": {"_OffsetXSpeed": 0.5})", "@LeftHalf", ".#.#"},
        {R"("InfiniteMove": {"_OffsetXSpeed": 1, "ZoneX": [0.5, 0]})", "@LeftHalf", ".#.#"},
        {R"("InfiniteMove": {"_OffsetXSpeed": 0.5, "_Mask": "@LeftHalf"})", "@Sprites/Visuals/ShinePlate", "#.#."},
        {R"("AlphaMaskBasic": {"_OffsetXSpeed": 0.5, "_Mask": "@LeftHalf"})", "@Sprites/Visuals/ShinePlate", ".#.#"},
        {R"("FireSpriteSheet": {"_Value3": 0, "_Value4": 1})", "@LeftHalf", "...."},
        {R"("FireSpriteSheet": {})", "@LeftHalf", "#.#."},
        {R"("FireSpriteSheet": {"_Alpha": 0})", "@LeftHalf", "...."},
    };
    for (const auto& [effect, sprite, expected] : cases) {
        ShowBackdrop("#000000");
        Show(effect, fmt::format(R"("sprite": "{}")", sprite));
        Step(57);
        EXPECT_EQ(Quarters(), expected) << effect;
    }
}

TEST_F(DrawnEffectsTest, AShineSweepsFromLeftToRightAndLeavesNothing) {
    Show(R"("DynamicMaterial": {"Color": "#000000"}, "ShinyAnimator": {"_ShinyType": "LEFT",
            "GlobalTimeSettings": {"Duration": 1, "Delay": 5, "EaseFunction": "Linear"}})");
    std::vector<std::string> seen;
    // There is no Step in this loop: the sweep moves on through the picture that Quarters takes.
    for (int frame = 0; frame < 80; ++frame)
        seen.push_back(Quarters());
    // Merging neighbours alone keeps the order of the states, so the dark moment between left and
    // right still counts.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_THAT(seen, testing::ElementsAre("....", "#.#.", "....", ".#.#", "...."));
}

} // namespace
