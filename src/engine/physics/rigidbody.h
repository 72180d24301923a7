#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

class PhysicsBody;

/// What a rigid body is made of, and how it may move.
struct BodySettings {
    float Mass = 1;
    float Friction = 0.6f;
    /// The shares of speed and of spin that are lost in a second.
    float LinearDamping = 0;
    float AngularDamping = 0.05f;
    /// 1 for each axis of the world along which it is free, 0 for one that is frozen.
    Vector3 FreeAxes{1};
    /// It stays where it is put, at no cost, until something touches it.
    bool StartsAsleep = false;
};

/// Hands its object to the simulation, for as long as the object's collider is enabled.
///
/// The transform is written every frame, between the last two fixed steps, so motion is smooth at any frame rate and
/// time scale. A kinematic body follows its transform instead, and shoves other bodies out of its way.
class Rigidbody final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    const BodySettings& Settings() const { return m_Settings; }

    bool IsKinematic() const { return m_IsKinematic; }
    /// A change leaves the body at rest.
    void SetKinematic(bool kinematic);
    void FreezePositionX();

    /// Zero, and not to be set, unless the simulation drives the body.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);

    /// Changes the velocity at once, whatever the mass: by `force` at the origin, fading to nothing at `radius`.
    /// The push comes from `upwardModifier` metres below the origin.
    void AddExplosionForce(float force, const Vector3& origin, float radius, float upwardModifier);

    /// For the physics module: the counterpart of its collider, or null.
    PhysicsBody* Body() const;

private:
    void RebuildBody() const;

    BodySettings m_Settings;
    bool m_IsKinematic = false;
};

} // namespace Engine
