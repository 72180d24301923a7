/*
 * Checks particle systems built from JSON text: how many particles they emit, where those fly, how
 * they are shaped for drawing and when they are gone. Make puts the given fields into a single
 * component, and Step or RunFor then moves time on. The expected numbers follow from the fields,
 * such as rate times time, so a changed field needs its result worked out again. Some tests also
 * lean on defaults, such as the lifetime.
 */
#include "engine/math/random.h"
#include "engine/particles/particle_quads.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

using namespace Engine;

namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // fields is the inside of a JSON object: names and values without the braces around them.
    Ref<ParticleSystem> Make(const std::string& fields) {
        return Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameCountAtAnyFrameRate) {
    // Two seconds pass in each case. Bursts of 5 at 0, 0.7 and 1.4 make 15; 21 a second for half a
    // second make 10.5, cut to 10; 200 are held at 30. A duration of 0.001 is shorter than either
    // frame length and must still give its burst.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"("burst": 5, "duration": 0.001)", 5},
        {R"("burst": 5, "delay": 3)", 0},
        {R"("burst": 5, "loop": true, "duration": 0.7)", 15},
        {R"("rate": 21, "duration": 0.5, "delay": 0.25)", 10},
        {R"("rate": 100, "loop": true, "maxParticles": 30)", 30},
    };
    for (const int frames : {25, 240}) {
        for (const auto& [fields, count] : cases) {
            // A lifetime of 10 outlasts the two seconds, so no particle dies and the count is that
            // of all emitted.
            const auto system = Make(std::string(fields) + R"(, "lifetime": 10, "playOnEnable": true)");
            Step(frames, 2.0 / frames);
            EXPECT_EQ(system->Particles().size(), count) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, ATreePlaysAndStopsAsOneAndLivesUntilItsLastParticleDies) {
    const auto effect = Spawn(R"({"components": {"ParticleSystem": {}},
        "children": {"Sparks": {"components": {"ParticleSystem": {"loop": true, "rate": 30}}}}})")
                            ->GetComponent<ParticleSystem>();
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    RunFor(2);
    // The looping child would not end by itself, so Stop must reach it through the parent.
    // Particles in flight live on: some are left after 0.5 seconds and none after 1.1.
    effect->Stop();
    RunFor(0.5);
    EXPECT_TRUE(effect->IsAlive());
    RunFor(0.6);
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    RunFor(0.5);
    effect->Stop(LiveParticles::Clear);
    EXPECT_FALSE(effect->IsAlive());

    effect->Emit(3);
    // Switching the object off clears the three particles, and Emit adds none while it is off.
    effect->GetGameObject()->SetActive(false);
    effect->Emit(3);
    EXPECT_TRUE(effect->Particles().empty());
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesAnEvenTrailInTheWorld) {
    const auto system = Make(R"("playOnEnable": true, "loop": true, "rate": 100, "lifetime": 10)");
    Step(1, 0.05);
    // Drops what the first step emitted while the emitter stood still, which would not fit the
    // even spacing.
    system->SetParticles({});
    for (int frame = 1; frame <= 3; ++frame) {
        // Five units in 0.05 seconds at 100 particles a second make five a step, 1 unit apart,
        // provided each starts where the emitter was at that particle's own moment.
        system->GetTransform()->SetPosition({0, 0, 5 * frame});
        Step(1, 0.05);
    }
    const auto trail = system->Particles();
    ASSERT_GT(trail.size(), 10u);
    for (std::size_t index = 1; index < trail.size(); ++index)
        EXPECT_NEAR(trail[index].Position.z - trail[index - 1].Position.z, 1, 0.01f);
}

TEST_F(ParticleSystemTest, ACoinFliesAlongTheTurnedConeAndComesToRestOnTheFloor) {
    const auto system = Make(R"("shape": "Cone", "angle": 10, "speed": 5, "gravity": [0, -20, 0], "floor": -1,
                                "lifetime": 10)");
    // The cone opens upwards; a pitch of 90 lays it along +z.
    system->GetTransform()->SetEulerAngles({90, 0, 0});
    // A copy of the game's random stream. If emitting drew from the shared one, the two would no
    // longer agree at the end.
    RandomStream gameStream = Random();
    system->Emit(20);
    RunFor(4);

    for (const Particle& coin : system->Particles()) {
        EXPECT_NEAR(coin.Position.y, -1, 0.01f);
        EXPECT_GT(coin.Position.z, 3 * std::abs(coin.Position.x));
    }
    EXPECT_EQ(Random().NextBits(), gameStream.NextBits());
}

TEST_F(ParticleSystemTest, AStreakLiesAlongItsFlightAndFollowsItsCurves) {
    const auto system =
        Make(R"("sizeOverLife": [[0, 1], [1, 0]], "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]])");
    const ParticleQuads look{.Facing = ParticleFacing::Streak, .Stretch = 0.5f};
    const auto corners = look.Build(*system, {.Velocity = {6, 0, 0}, .StartSize = 2, .Age = 0.5f}, kRight, kUp);

    // Halfway through its life the size is 2 * 0.5 = 1, and the stretch adds 6 * 0.5 = 3 along the
    // flight. Half of 4 and half of 1 put this corner at 2 and -0.5. The alpha is halfway to 0 as
    // well.
    EXPECT_LT(glm::distance(corners[2].Position, Vector3(2, -0.5f, 0)), 0.001f);
    EXPECT_FLOAT_EQ(corners[2].Tint.A, 0.5f);
}

TEST_F(ParticleSystemTest, RefusesSettingsThatMakeNoSense) {
    // Settings are checked while the component is being made, so Make itself throws.
    EXPECT_THAT([&] { Make(R"("duration": 0)"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("must be above 0")));
    EXPECT_THAT([&] { Make(R"("maxParticles": 2000000000, "burst": 2000000000)"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("maxParticles must lie from 0 to 100000")));
}

} // namespace
