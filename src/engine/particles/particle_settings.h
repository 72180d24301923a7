#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

#include <optional>
#include <vector>

namespace Engine {

class FieldList;

/// Where particles appear and which way they start, in the axes of the system's object.
enum class EmitterShape {
    Sphere, ///< Within `radius`, outwards.
    Cone,   ///< On a level disc of `radius`, at most `angle` away from +y.
    Box,    ///< Within `boxSize`, along +y.
    Ring,   ///< On a level circle of `radius`, outwards.
    Circle, ///< Within `radius` in the xy plane, at most `angle` away from +y: for the interface.
};

/// Whether particles stay behind when their object moves, or move, turn and scale with it.
enum class ParticleSpace { World, Local };

/// What a particle system emits and how that moves. Assets name the fields in camelCase. Each `Vector2` is a range
/// from which every particle draws its own value.
struct ParticleSettings {
    /// Far above what any effect needs, and still a bound on the memory that one takes.
    static constexpr int kMostParticles = 100000;

    bool PlayOnEnable = false;
    bool UnscaledTime = false;
    ParticleSpace Space = ParticleSpace::World;
    int MaxParticles = 256;

    // Playing waits for `Delay`, then runs a cycle of `Duration`, or one after the other.
    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    int Burst = 0;  ///< Particles at the start of each cycle.
    float Rate = 0; ///< Particles per second throughout it.

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    float Angle = 180;
    Vector3 BoxSize{1};

    Vector2 Lifetime{1};
    Vector2 Speed;
    Vector3 Velocity; ///< Added to every particle's, in the axes of its space.
    Vector2 Size{1};
    Vector2 Rotation;
    Vector2 Spin;              ///< Degrees per second.
    std::vector<Color> Colors; ///< Each particle takes one; white without any.

    Vector3 Gravity;
    float Drag = 0;             ///< The rate at which speed decays, per second.
    std::optional<float> Floor; ///< The height, in their space, at which particles bounce.
    float Bounce = 0.4f;        ///< The share of its speed that a particle keeps then.

    // Factors over the life of a particle, from 0 to 1.
    Gradient ColorOverLife;
    Curve SizeOverLife;

    void Fields(FieldList& fields);
    /// Throws for values that make no sense.
    void Validate() const;
};

} // namespace Engine
