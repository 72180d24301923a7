/*
 * Turns one particle into the four corners of a textured quad, for the world and the interface
 * alike. Build takes two axes from the facing, scales them by HalfSize and tints the corners for
 * the particle's age. Reach rests on the same HalfSize, so the bounds follow any change to the
 * quad's size.
 */
#include "engine/particles/particle_quads.h"

#include "engine/particles/particle_system.h"
#include "engine/serialization/codecs.h"

namespace Engine {
namespace {

struct Axes {
    Vector3 Across;
    Vector3 Along;

    Axes Turned(float degrees, const Vector3& axis) const {
        const Quaternion turn = AngleAxis(degrees, axis);
        return {turn * Across, turn * Along};
    }
    // The order matters: Across +x and Along +y give +z, while the reverse would give -z and turn
    // sprites the other way.
    Vector3 Normal() const { return glm::cross(Across, Along); }
};

Axes Orient(ParticleFacing facing, const Particle& particle, const Axes& viewer) {
    switch (facing) {
    case ParticleFacing::Streak: {
        const Vector3 along = Normalized(particle.Velocity);
        // Zero for a particle at rest or one that flies straight along the viewer's normal; the
        // quad then lies on the viewer's own axes.
        const Vector3 across = Normalized(glm::cross(along, viewer.Normal()));
        return across == Vector3(0) ? viewer : Axes{across, along};
    }
    case ParticleFacing::Ground:
        return Axes{kRight, kForward}.Turned(particle.Rotation, kUp);
    case ParticleFacing::Tumble:
        return viewer.Turned(particle.Rotation, particle.Axis);
    case ParticleFacing::Viewer:
        break;
    }
    return viewer.Turned(particle.Rotation, viewer.Normal());
}

} // namespace

void ParticleQuads::Fields(FieldList& fields) {
    fields.Add("sprite", Sprite);
    fields.Add("facing", Facing);
    fields.Add("stretch", Stretch);
}

std::array<DrawVertex, 4> ParticleQuads::Build(const ParticleSystem& system, const Particle& particle,
                                               const Vector3& right, const Vector3& up) const {
    const Axes axes = Orient(Facing, particle, {right, up});
    const Vector2 half = HalfSize(system, particle);
    const Rect uv = Sprite ? Sprite->UvRect() : kUnitRect;
    const Color color = system.ColorOf(particle);
    // Takes -1 or 1 for each side, so (-1, -1) is the bottom left of both the quad and its texture
    // rectangle.
    const auto corner = [&](float x, float y) {
        return DrawVertex{particle.Position + axes.Across * (x * half.x) + axes.Along * (y * half.y),
                          uv.Center() + Vector2(x, y) * uv.Size() / 2.0f, color};
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

float ParticleQuads::Reach(const ParticleSystem& system, const Particle& particle) const {
    // Half the diagonal, 5 for half sizes of 3 and 4, holds whichever way the quad is turned.
    return glm::length(HalfSize(system, particle));
}

Vector2 ParticleQuads::HalfSize(const ParticleSystem& system, const Particle& particle) const {
    const float width = system.SizeOf(particle);
    const float height = Sprite ? width * Sprite->Size().y / Sprite->Size().x : width;
    // Width 2 with a 64 by 32 sprite gives height 1; speed 10 with a Stretch of 0.1 adds 1, so the
    // half size is (1, 1).
    const float streak = Facing == ParticleFacing::Streak ? glm::length(particle.Velocity) * Stretch : 0;
    return Vector2(width, height + streak) / 2.0f;
}

} // namespace Engine
