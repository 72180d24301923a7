/*
 * Runs sprite sheets, fire, stars, moving points and particle effects for measured times and
 * checks the state they reach. Each test spawns its objects from JSON, advances frames or seconds
 * and then reads sprites, materials, positions or particles. The frame counts and durations are
 * tied to the speeds in that JSON or in the template it includes, so a change to one usually needs
 * a change to the other.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/visuals/effects/fire_sprite_sheet.h"
#include "framework/visuals/effects/particle_sea.h"
#include "framework/visuals/effects/points_move.h"
#include "framework/visuals/effects/sprite_sheet.h"
#include "framework/visuals/effects/star_animation.h"
#include "support/visuals_test.h"

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Visuals;
using testing::ElementsAre;

namespace {

using EffectsTest = Testing::VisualsTest<Testing::EngineTest>;

TEST_F(EffectsTest, ASpriteSheetLoopsHoldsOrClears) {
    // The first sample is taken after a step, so a sheet starting at Puff already shows Star. With
    // _EndFrameDisable the sprite is cleared after the last picture instead of being held.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"("_Loop": true)", {"Star", "Wave", "Puff", "Star"}},
        {R"("_Loop": false)", {"Star", "Wave", "Wave", "Wave"}},
        {R"("_Loop": false, "_StartFrame": 1, "_EndFrameDisable": true)", {"Wave", "", "", ""}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto image = Show(fmt::format(R"("SpriteSheet": {{"_Fps": 22, {}, "m_Sprites":
            ["@Sprites/Particles/Puff", "@Sprites/Particles/Star", "@Sprites/Particles/Wave"]}})",
                                            fields))
                               ->GetComponent<Image>();
        std::vector<std::string> shown;
        for (std::size_t frame = 0; frame < expected.size(); ++frame) {
            // One picture at 22 per second lasts about 0.045 seconds, so each step of 0.05 moves
            // on by exactly one. Four steps make 4.4 pictures, too little for an extra one.
            Step(1, 0.05);
            shown.push_back(image->GetSprite() ? std::filesystem::path(image->GetSprite()->Name()).filename() : "");
        }
        EXPECT_EQ(shown, expected) << fields;
    }
}

TEST_F(EffectsTest, FireKeepsItsTextureWhenItsMaterialIsExchanged) {
    const auto image = Show(R"("FireSpriteSheet": {"_Alpha": 0.25})")->GetComponent<Image>();
    const auto fire = image->GetComponent<FireSpriteSheet>();
    const auto forced = std::make_shared<Material>();
    // The forced material goes first and the empty reference second, which makes the component
    // return to a material of its own. Shader, texture and alpha must be present on both.
    for (const Ref<Material>& wanted : {Ref(forced), Ref<Material>()}) {
        fire->ForceMaterial = wanted;
        Step();
        EXPECT_EQ(image->GetMaterial() == forced.get(), static_cast<bool>(wanted));
        EXPECT_EQ(image->GetMaterial()->GetShader(), Shader::Find("vexa/anim/FireSheet"));
        EXPECT_TRUE(image->GetMaterial()->GetTexture("_MainTex2"));
        // The shader receives the complement of the field: 1 - 0.25 = 0.75.
        EXPECT_EQ(image->GetMaterial()->GetFloat("_Alpha"), 0.75f);
    }
    fire->SetEnabled(false);
    EXPECT_EQ(image->GetMaterial()->GetShader(), Shader::Find("Sprites/Default"));
}

TEST_F(EffectsTest, StarsFlashUpInTurnAndThenPulse) {
    const auto twinkles = Spawn(R"({"include": "Templates/Effects/Twinkles"})");
    const auto stars = twinkles->GetComponentsInChildren<SpriteRenderer>();
    Step(5);
    EXPECT_FALSE(stars[0]->IsEnabled());
    Step(7);
    EXPECT_TRUE(stars[1]->IsEnabled() && !stars[2]->IsEnabled());
    // A star lights up with an alpha of 1.75 and settles at 1, which the star before it has
    // reached by now.
    EXPECT_EQ(stars[1]->SharedMaterial()->GetColor("_Color").A, 1.75f);
    EXPECT_NEAR(stars[0]->SharedMaterial()->GetColor("_Color").A, 1, 0.02f);

    // This is frame 41 in total, where the first star's pulse stands at a scale of 1.5.
    Step(29);
    EXPECT_NEAR(stars[0]->GetTransform()->LocalScale().x, 1.5f, 0.001f);
    twinkles->GetComponent<StarAnimation>()->Hide();
    Step(10);
    EXPECT_FALSE(stars[0]->IsEnabled());
}

TEST_F(EffectsTest, PointsMoveTurnsWithinOneUnitOfEachPoint) {
    // The text passes through fmt, so doubled braces become single ones in the JSON and the lone
    // pair takes the extra fields.
    const auto make = [&](std::string_view fields) {
        return Spawn(fmt::format(R"({{"children": {{
            "A": {{}}, "B": {{"position": [10, 0, 0]}}, "C": {{"position": [10, 10, 0]}},
            "Mover": {{"components": {{"PointsMove": {{"_Speed": 10, "_Positions": ["A", "B", "C"], {}}}}}}}}}}})",
                                 fields))
            ->GetComponentInChildren<PointsMove>();
    };
    const auto mover = make(R"("_IndexStart": 1)");
    std::vector<Vector3> turns;
    mover->DIRECTION_CHANGE.Add([&](Vector3 turn) { turns.push_back(turn); });
    const auto atLastPoint = make(R"("_IndexStart": 2, "_FistPositionSet": true)");
    RunFor(5);

    // The second turn is the whole way from B to C, (0, 10, 0), and is not normalised.
    EXPECT_THAT(turns, ElementsAre(Vector3(0), Vector3(0, 10, 0)));
    // The mover stops as soon as it is less than one unit away, so it ends about 0.9 short of C.
    // With _FistPositionSet the other one is placed exactly on its point.
    EXPECT_NEAR(glm::distance(mover->GetTransform()->Position(), Vector3(10, 10, 0)), 0.9f, 0.1f);
    EXPECT_EQ(atLastPoint->GetTransform()->Position(), Vector3(10, 10, 0));
}

TEST_F(EffectsTest, ASeaOutlivesItsParticlesLifetimeAndCalmsDown) {
    const auto sea = Spawn(R"({"components": {"ParticleSystem": {}, "ParticleSea": {"_ParticleSystem": ".",
                               "colorGradient": [[0, "#000000"], [1, "#FFFFFF"]]}}})")
                         ->GetComponent<ParticleSea>();
    RunFor(2);
    ASSERT_EQ(sea->_ParticleSystem->Particles().size(), 625u);
    // The sea is a grid of 25 by 25 with a spacing of 0.25, stored column by column: column 2, row
    // 3 lies at x = 0.5 and z = 0.75. The gradient runs from black to white, so red tells the
    // height as a share of 3.
    const Particle sample = sea->_ParticleSystem->Particles()[2 * 25 + 3];
    EXPECT_LT(glm::distance(sample.Position, Vector3(0.5f, 3 * sample.StartColor.R, 0.75f)), 0.001f);

    sea->DOPlay(false, 1, 1, 0.2f);
    RunFor(0.3);
    // The last particle is column 24, row 24, and 24 * 0.25 = 6. A height of 0 means that the sea
    // has become flat.
    EXPECT_EQ(sea->_ParticleSystem->Particles().back().Position, Vector3(6, 0, 6));
}

TEST_F(EffectsTest, ParticleSystemsShareMaterialsAndRemoveThemselves) {
    const auto make = [&](std::string_view components) {
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{"playOnEnable": true, "burst": 1}},
                                      "ParticleRenderer": {{}}, {}}}}})",
                                 components))
            ->GetComponent<ParticleRenderer>();
    };
    const auto staying = make(R"("ParticleSystemAdvanced": {"_Texture": "@Sprites/Particles/Star"})");
    const auto leaving =
        make(R"("ParticleSystemAdvanced": {"_Texture": "@Sprites/Particles/Star", "_AutoDestroy": true})");
    const auto additive =
        make(R"("ParticleSystemAdvanced": {"_Texture": "@Sprites/Particles/Star", "_BlendModeAdd": true},
                                  "ParticleSystemAutoDestroy": {})");
    RunFor(0.5);
    // Equal texture and blending give the same material instance, although one of the two systems
    // destroys itself.
    EXPECT_EQ(staying->SharedMaterial(), leaving->SharedMaterial());
    EXPECT_EQ(staying->SharedMaterial()->Blend().Destination, BlendFactor::OneMinusSrcAlpha);
    EXPECT_EQ(additive->SharedMaterial()->Blend().Destination, BlendFactor::One);
    RunFor(1);
    // References to destroyed renderers test as false. All three were still there after half a
    // second, when the materials were compared.
    EXPECT_TRUE(staying && !leaving && !additive);
}

} // namespace
