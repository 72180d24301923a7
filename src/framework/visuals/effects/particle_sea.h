#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/core/components/update_in_editor_core.h"

#include <vector>

namespace Orvalis::Framework::Visuals {

/// Holds a system's particles on a square grid, and rolls waves of noise through it.
class ParticleSea final : public Core::UpdateInEditorCore {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A grid of `seaResolution`² points holds no more than a particle system does.
    void OnAfterDeserialize() override;

    /// Emits one particle for each grid point.
    void Setup();
    /// Places the particles on still waves, and leaves their colours.
    void CreateParticles();
    /// Raises the waves to these measures or, unless `start`, calms them. Returns the tween of the noise.
    Engine::Tween DOPlay(bool start, float noise, float height, float duration);

    Engine::Ref<Engine::ParticleSystem> _ParticleSystem;
    int seaResolution = 25; ///< Grid points per side.
    float spacing = 0.25f;
    float noiseScale = 0.2f;
    float heightScale = 3;
    Engine::Gradient colorGradient; ///< From trough to crest.
    float perlinNoiseAnimX = 0.01f;
    float perlinNoiseAnimY = 0.01f;

protected:
    void Start() override { Setup(); }
    void OnUpdate() override;

private:
    void PlaceParticles(Engine::Vector2 noiseOffset, bool recolor);

    std::vector<Engine::Particle> particlesArray;
    bool m_initialised = false;
};

} // namespace Orvalis::Framework::Visuals
