#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/textures/sprite.h"

#include <array>

namespace Engine {

class ParticleSystem;
struct Particle;

/// How a flat particle lies.
enum class ParticleFacing {
    Viewer, ///< Towards the viewer, turned by its rotation.
    Streak, ///< Towards the viewer, with the sprite's top pointing the way it flies.
    Ground, ///< Level.
    Tumble, ///< Turning about an axis of its own, like confetti.
};

/// The look of flat particles, in the world and in the interface alike. A particle's size is its width; the sprite
/// keeps its proportions.
struct ParticleQuads {
    Ref<Engine::Sprite> Sprite; ///< Without one: the material's texture, on squares.
    ParticleFacing Facing = ParticleFacing::Viewer;
    float Stretch = 0; ///< A streak grows by the way that it flies in this many seconds.

    /// "sprite", "facing" and "stretch".
    void Fields(FieldList& fields);

    Ref<Texture> Picture() const { return Sprite ? Sprite->GetTexture() : nullptr; }
    /// The corners in the particles' space, in which the viewer's axes are `right` and `up`.
    std::array<DrawVertex, 4> Build(const ParticleSystem& system, const Particle& particle, const Vector3& right,
                                    const Vector3& up) const;
    /// No corner lies further from the particle than this.
    float Reach(const ParticleSystem& system, const Particle& particle) const;

private:
    Vector2 HalfSize(const ParticleSystem& system, const Particle& particle) const;
};

} // namespace Engine
