/*
 * Holds the settings of a rigid body and passes velocities to the PhysicsBody of the collider on
 * the same object. Without an enabled collider there is no such body: velocity reads as zero and
 * changes to it are dropped.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/serialization/codecs.h"

#include <stdexcept>
#include <utility>

namespace Engine {

void Rigidbody::Fields(FieldList& fields) {
    fields.Add("isKinematic", m_IsKinematic);
    fields.Add("mass", m_Settings.Mass);
    fields.Add("friction", m_Settings.Friction);
    fields.Add("linearDamping", m_Settings.LinearDamping);
    fields.Add("angularDamping", m_Settings.AngularDamping);
    fields.Add("freeAxes", m_Settings.FreeAxes);
    fields.Add("startsAsleep", m_Settings.StartsAsleep);
}

void Rigidbody::OnAfterDeserialize() {
    if (m_Settings.Mass <= 0)
        throw std::invalid_argument("A rigid body's mass must be above 0");
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Role and settings are read only when a PhysicsBody is made, so a change needs a new one,
    // which starts at rest.
    if (std::exchange(m_IsKinematic, kinematic) != kinematic)
        RebuildBody();
}

void Rigidbody::FreezePositionX() {
    m_Settings.FreeAxes.x = 0;
    RebuildBody();
}

Vector3 Rigidbody::Velocity() const {
    const PhysicsBody* body = Body();
    return body && !m_IsKinematic ? body->Velocity() : Vector3(0);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Multiplying by the free axes removes speed along frozen ones, where an axis is 0.
    if (PhysicsBody* body = Body(); body && !m_IsKinematic)
        body->SetVelocity(velocity * m_Settings.FreeAxes);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& origin, float radius, float upwardModifier) {
    PhysicsBody* body = Body();
    if (!body)
        return;
    // Picks up a transform changed earlier in this frame, so that the distance is measured from
    // the current place.
    body->FollowTransform();
    const Vector3 away = body->Position() - origin;
    const float distance = glm::length(away);
    // The push fades linearly and ignores mass: force 10 and radius 4 at distance 1 add a speed of
    // 7.5.
    if (distance < radius)
        SetVelocity(Velocity() + Normalized(away + kUp * upwardModifier) * force * (1 - distance / radius));
}

PhysicsBody* Rigidbody::Body() const {
    const Ref<Collider> collider = GetComponent<Collider>();
    return collider ? collider->Body() : nullptr;
}

void Rigidbody::RebuildBody() const {
    if (const Ref<Collider> collider = GetComponent<Collider>())
        collider->RebuildBody();
}

} // namespace Engine
