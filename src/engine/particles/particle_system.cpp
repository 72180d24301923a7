/*
 * Runs particle effects: systems with something to do join a shared busy list, and SimulateAll
 * steps each of them once a frame. A step moves the particles, drops the expired ones and then
 * emits, first the steady flow and then a burst. Both kinds of emission ask Admit for room, which
 * keeps to the system's cap and to a shared count of live particles. A system leaves the list when
 * it neither plays nor has particles, or when it is disabled.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Particles alive at once in all systems together: some twenty times what the shipped effects reach, and room for the
/// largest system beside the others. Each system's own cap does not bound them, since content may make many systems.
constexpr int kMostLiveParticles = 200000;

struct ParticleWorld {
    LiveList<ParticleSystem> Busy;
    RandomStream Random;
    /// Counted exactly once a frame, and raised by what is emitted between the counts.
    int Live = 0;
};

float Draw(Vector2 range) {
    return Global<ParticleWorld>().Random.Range(range.x, range.y);
}

struct Ray {
    Vector3 Origin;
    Vector3 Direction;
};

Ray DrawFromShape(const ParticleSettings& settings) {
    RandomStream& random = Global<ParticleWorld>().Random;
    const float heading = random.Range(0.0f, 2 * kPi);
    const Vector3 level(std::cos(heading), 0, std::sin(heading));
    const float spread = glm::radians(settings.Angle);
    switch (settings.Shape) {
    case EmitterShape::Cone: {
        // An even draw of the height spreads directions evenly over the cap of the sphere. An
        // Angle of 60 gives heights from 0.5 to 1, and 180 the whole sphere.
        const float rise = random.Range(std::cos(spread), 1.0f);
        return {level * settings.Radius * std::sqrt(random.Value()), level * std::sqrt(1 - rise * rise) + kUp * rise};
    }
    case EmitterShape::Box:
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.BoxSize, kUp};
    case EmitterShape::Ring:
        return {level * settings.Radius, level};
    case EmitterShape::Circle: {
        const float angle = random.Range(-spread, spread);
        const Vector3 direction(std::sin(angle), std::cos(angle), 0);
        // The root keeps the disc evenly filled: a draw of 0.25 lands at half the radius, which
        // encloses a quarter of the area.
        return {direction * settings.Radius * std::sqrt(random.Value()), direction};
    }
    case EmitterShape::Sphere:
        break;
    }
    const Vector3 direction = random.OnUnitSphere();
    // The cube root does the same for a volume: 0.125 lands at half the radius.
    return {direction * settings.Radius * std::cbrt(random.Value()), direction};
}

} // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop(LiveParticles particles) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->End(particles);
}

void ParticleSystem::Emit(int count) {
    if (!IsSwitchedOn())
        return;
    for (int left = Admit(count); left > 0; --left)
        m_Particles.push_back(NewParticle());
    // Particles may come out while nothing plays, and only systems on this list are moved.
    Global<ParticleWorld>().Busy.Add(this);
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsBusy(); });
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    if (!IsSwitchedOn())
        return;
    m_Particles.assign(particles.begin(), particles.end());
    Global<ParticleWorld>().Busy.Add(this);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const Curve& curve = m_Settings.SizeOverLife;
    // An empty curve means a constant size, so it counts as 1.
    return particle.StartSize * (curve.IsEmpty() ? 1 : curve.Evaluate(particle.Age / particle.Lifetime));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.StartColor * m_Settings.ColorOverLife.Evaluate(particle.Age / particle.Lifetime);
}

Matrix4 ParticleSystem::SpaceToWorld() const {
    return m_Settings.Space == ParticleSpace::Local ? GetTransform()->LocalToWorld() : Matrix4(1);
}

void ParticleSystem::SimulateAll() {
    ParticleWorld& world = Global<ParticleWorld>();
    int live = 0;
    world.Busy.ForEach([&](ParticleSystem& system) {
        system.Simulate(system.m_Settings.UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        live += static_cast<int>(system.m_Particles.size());
        if (!system.IsBusy())
            world.Busy.Remove(&system);
    });
    // The only place where the count falls: room left by expired or cleared particles opens up
    // here, not at once.
    world.Live = live;
}

void ParticleSystem::OnEnable() {
    // Begins this system alone, since those below it have a PlayOnEnable of their own.
    if (m_Settings.PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    End(LiveParticles::Clear);
    Global<ParticleWorld>().Busy.Remove(this);
}

/// True a little before OnEnable, so that a neighbour may start the effect from its own.
bool ParticleSystem::IsSwitchedOn() const {
    return IsEnabled() && GetGameObject()->IsActiveInHierarchy();
}

void ParticleSystem::Begin() {
    // A single run that is still playing does start over, and keeps the particles already out.
    if (!IsSwitchedOn() || (m_Playing && m_Settings.Loop))
        return;
    m_Playing = true;
    m_BurstIsDue = true;
    m_CycleTime = -m_Settings.Delay;
    m_RateRemainder = 0;
    // Without this, the first trail would stretch from where the object was when it last played.
    m_LastPosition.reset();
    Global<ParticleWorld>().Busy.Add(this);
}

void ParticleSystem::End(LiveParticles particles) {
    // The system stays on the busy list, so that particles which are kept live out their time.
    m_Playing = false;
    if (particles == LiveParticles::Clear)
        m_Particles.clear();
}

void ParticleSystem::Simulate(float delta) {
    for (Particle& particle : m_Particles)
        Move(particle, delta);
    // Keeps the order of the rest, on which "oldest first" depends. Emission follows, so new
    // particles are not moved twice in a frame.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (m_Playing)
        RunEmission(delta);
}

void ParticleSystem::RunEmission(float delta) {
    const float before = std::exchange(m_CycleTime, m_CycleTime + delta);
    if (m_CycleTime < 0)
        return;

    // With a Duration of 1, a step from 0.9 to 1.1 emits for 0.2 seconds in a loop but for 0.1 in
    // a single run.
    const float until = m_Settings.Loop ? m_CycleTime : std::min(m_CycleTime, m_Settings.Duration);
    EmitSteadily(until - std::max(before, 0.0f));
    if (m_CycleTime >= m_Settings.Duration) {
        m_CycleTime = std::fmod(m_CycleTime, m_Settings.Duration);
        m_Playing = m_Settings.Loop;
        // Or-ing keeps a burst that is still due when a single run starts and ends within one
        // step.
        m_BurstIsDue |= m_Settings.Loop;
    }
    // Comes after the steady flow because these particles have age 0 and belong at the end of the
    // list.
    if (std::exchange(m_BurstIsDue, false))
        Emit(m_Settings.Burst);
}

/// Spreads the particles over the time and over the way that the object went in it, so that they do not come in clumps.
void ParticleSystem::EmitSteadily(float time) {
    const Vector3 position = GetTransform()->Position();
    // Points from the present position to the previous one; zero on the first call after Begin.
    const Vector3 wayBack = std::exchange(m_LastPosition, position).value_or(position) - position;

    const float due = m_RateRemainder + m_Settings.Rate * time;
    // The fraction carries over, so that low rates still emit: at 10 a second, 0.25 seconds make 2
    // particles and leave 0.5.
    m_RateRemainder = due - std::floor(due);
    for (int left = Admit(FloorToInt(due)); left > 0; --left) {
        // In that example the ages are 0.15 and 0.05, oldest first. With a rate or time of 0 the
        // loop does not run, so neither division meets a zero.
        const float age = (m_RateRemainder + static_cast<float>(left - 1)) / m_Settings.Rate;
        Particle particle = NewParticle();
        if (m_Settings.Space == ParticleSpace::World)
            particle.Position += wayBack * (age / time);
        // Catches up on the part of the step since the particle's birth.
        Move(particle, age);
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::Move(Particle& particle, float delta) const {
    particle.Age += delta;
    // The exponential never reverses the velocity, however long the step. Position then uses the
    // new velocity.
    particle.Velocity = (particle.Velocity + m_Settings.Gravity * delta) * std::exp(-m_Settings.Drag * delta);
    particle.Position += particle.Velocity * delta;
    particle.Rotation += particle.Spin * delta;
    // Only a falling particle bounces; one already rising is left to come up by itself.
    if (m_Settings.Floor && particle.Position.y < *m_Settings.Floor && particle.Velocity.y < 0) {
        particle.Position.y = *m_Settings.Floor;
        // With a Bounce of 0.4, (2, -5, 0) becomes (0.8, 2, 0).
        particle.Velocity *= Vector3(1, -1, 1) * m_Settings.Bounce;
        particle.Spin *= m_Settings.Bounce;
    }
}

int ParticleSystem::Admit(int wanted) {
    const int own = m_Settings.MaxParticles - static_cast<int>(m_Particles.size());
    int& live = Global<ParticleWorld>().Live;
    const int world = kMostLiveParticles - live;
    // Logged only when the shared limit is the tighter one; reaching a system's own cap is normal
    // and stays silent.
    if (wanted > world && world < own)
        FrameLoop::LogFailure(
            fmt::format("{}the effects alive hold the {} particles that can be alive at once; this one "
                        "emits fewer (maxParticles, burst and rate of every effect)",
                        ReadAt(), kMostLiveParticles));
    // Room is negative when the cap was lowered below the number alive, hence the floor of 0.
    const int admitted = std::max(std::min({wanted, own, world}), 0);
    live += admitted;
    return admitted;
}

Particle ParticleSystem::NewParticle() const {
    RandomStream& random = Global<ParticleWorld>().Random;
    Ray ray = DrawFromShape(m_Settings);
    // The direction is turned but not scaled, so the object's scale does not change the speed.
    if (m_Settings.Space == ParticleSpace::World)
        ray = {GetTransform()->TransformPoint(ray.Origin), GetTransform()->Rotation() * ray.Direction};

    const std::vector<Color>& colors = m_Settings.Colors;
    return {.Position = ray.Origin,
            .Velocity = ray.Direction * Draw(m_Settings.Speed) + m_Settings.Velocity,
            .Axis = random.OnUnitSphere(),
            .Rotation = Draw(m_Settings.Rotation),
            .Spin = Draw(m_Settings.Spin),
            .StartSize = Draw(m_Settings.Size),
            .StartColor = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))],
            .Lifetime = Draw(m_Settings.Lifetime)};
}

} // namespace Engine
