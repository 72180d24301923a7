/*
 * Spreads a particle system's particles over a square grid and lifts them with Perlin noise. Setup
 * emits the particles and copies them into an array, which PlaceParticles then rewrites and hands
 * back whole. Each update shifts the noise offset a little, so the waves appear to travel, while
 * DOPlay tweens the wave scales that the next placement reads.
 */
#include "framework/visuals/effects/particle_sea.h"

#include "engine/math/noise.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"

#include <iterator>

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

constexpr float kRollPerFrame = 0.01f;
/// Grid points per side, whose square is still within a particle system's cap.
constexpr int kWidestSea = 316;
static_assert(kWidestSea * kWidestSea <= ParticleSettings::kMostParticles);

} // namespace

void ParticleSea::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("_ParticleSystem", _ParticleSystem);
    fields.Add("seaResolution", seaResolution);
    fields.Add("spacing", spacing);
    fields.Add("noiseScale", noiseScale);
    fields.Add("heightScale", heightScale);
    fields.Add("colorGradient", colorGradient);
    fields.Add("perlinNoiseAnimX", perlinNoiseAnimX);
    fields.Add("perlinNoiseAnimY", perlinNoiseAnimY);
}

void ParticleSea::OnAfterDeserialize() {
    UpdateInEditorCore::OnAfterDeserialize();
    RequireWithin("seaResolution", seaResolution, 0, kWidestSea);
}

void ParticleSea::Setup() {
    if (!_ParticleSystem)
        return;
    const int count = seaResolution * seaResolution;
    _ParticleSystem->SetMaxParticles(count);
    _ParticleSystem->Emit(count);
    particlesArray.assign(_ParticleSystem->Particles().begin(), _ParticleSystem->Particles().end());
    // The array must hold exactly one entry per grid point, however many particles the system
    // returned, because PlaceParticles derives the grid cell from the index.
    particlesArray.resize(count);
    m_initialised = true;
}

void ParticleSea::CreateParticles() {
    PlaceParticles(Vector2(0), false);
}

Tween ParticleSea::DOPlay(bool start, float noise, float height, float duration) {
    const auto tween = [&](float& field, float end) {
        // The two lambdas refer to the member itself, so they stay valid after this function
        // returns. Calming tweens both scales to 0, which flattens the sea.
        return Tweens::To(
            this, [&field] { return field; }, [&field](float value) { field = value; }, start ? end : 0, duration);
    };
    tween(heightScale, height);
    return tween(noiseScale, noise);
}

void ParticleSea::OnUpdate() {
    if (!m_initialised)
        return;
    PlaceParticles({perlinNoiseAnimX, perlinNoiseAnimY}, true);
    perlinNoiseAnimX += kRollPerFrame;
    perlinNoiseAnimY += kRollPerFrame;
}

void ParticleSea::PlaceParticles(Vector2 noiseOffset, bool recolor) {
    // A resolution of 0 must stop here, since the loop divides by it.
    if (!_ParticleSystem || seaResolution <= 0)
        return;
    for (int index = 0; index < std::ssize(particlesArray); ++index) {
        // With 25 points per side, index 27 becomes row 1, column 2. At a spacing of 0.25 that is
        // x 0.25 and z 0.5.
        const Vector2 point(Vector2Int(index / seaResolution, index % seaResolution));
        const Vector2 sample = point * noiseScale + noiseOffset;
        const float level = PerlinNoise(sample.x, sample.y);
        particlesArray[index].Position = {point.x * spacing, level * heightScale, point.y * spacing};
        if (recolor)
            particlesArray[index].StartColor = colorGradient.Evaluate(level);
    }
    _ParticleSystem->SetParticles(particlesArray);
}

} // namespace Orvalis::Framework::Visuals
