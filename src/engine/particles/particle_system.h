#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Position and velocity are in the system's space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Vector3 Axis{0, 1, 0}; ///< What it turns about when it tumbles.
    float Rotation = 0;
    float Spin = 0;
    float StartSize = 1;
    Color StartColor;
    float Age = 0;
    float Lifetime = 1;
};

/// What stopping does to the particles that are already out.
enum class LiveParticles { Keep, Clear };

/// Emits and moves particles; a `ParticleRenderer`, `MeshParticleRenderer` or `UiParticles` on the same object shows
/// them. Its fields are those of `ParticleSettings`.
///
/// An effect may be a tree of systems: `Play`, `Stop` and `IsAlive` take in those below. A system that is switched off
/// loses its particles and ignores `Play` and `Emit`. Particles draw on a random stream of their own, so that they
/// never change the course of the game.
class ParticleSystem final : public Component {
public:
    void Fields(FieldList& fields) override { m_Settings.Fields(fields); }
    void OnAfterDeserialize() override { m_Settings.Validate(); }

    /// Starts emitting from the beginning. A loop that is playing just goes on.
    void Play();
    void Stop(LiveParticles particles = LiveParticles::Keep);
    /// Adds particles at once, playing or not, as far as `MaxParticles` allows.
    void Emit(int count);

    bool IsPlaying() const { return m_Playing; }
    /// Something is playing, or has particles left.
    bool IsAlive() const;

    const ParticleSettings& Settings() const { return m_Settings; }
    void SetMaxParticles(int count) { m_Settings.MaxParticles = count; }
    void SetSpace(ParticleSpace space) { m_Settings.Space = space; }

    /// Oldest first.
    std::span<const Particle> Particles() const { return m_Particles; }
    void SetParticles(std::span<const Particle> particles);

    /// A particle's size and colour at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// From the particles' space to the world.
    Matrix4 SpaceToWorld() const;

    /// Moves every busy system on by a frame.
    static void SimulateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsBusy() const { return m_Playing || !m_Particles.empty(); }
    bool IsSwitchedOn() const;
    void Begin();
    void End(LiveParticles particles);
    void Simulate(float delta);
    void RunEmission(float delta);
    void EmitSteadily(float time);
    void Move(Particle& particle, float delta) const;
    /// How many of `wanted` new particles fit, within this system's cap and that of all systems together; counts
    /// them as alive.
    int Admit(int wanted);
    Particle NewParticle() const;

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_BurstIsDue = false;
    float m_CycleTime = 0; ///< Negative during the delay.
    float m_RateRemainder = 0;
    std::optional<Vector3> m_LastPosition; ///< Of the object, for an even trail behind it.
};

} // namespace Engine
