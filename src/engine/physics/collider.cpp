/*
 * Turns a collider's serialized fields and its object's scale into a world-size shape, and ties
 * the life of its PhysicsBody to being enabled. OnEnable creates the body, which reads role,
 * layers and shape from the collider; OnDisable destroys it. A subclass only has to supply Shape
 * and its own fields.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

Collider::Collider() = default;
// Defined here because destroying the unique_ptr needs the complete PhysicsBody, which the header
// only declares.
Collider::~Collider() = default;

void Collider::Fields(FieldList& fields) {
    fields.Add("center", m_Center);
    fields.Add("isTrigger", m_IsTrigger);
    fields.Add("ignoredLayers", m_IgnoredLayers);
}

void Collider::OnAfterDeserialize() {
    for (const int layer : m_IgnoredLayers) {
        if (layer < 0 || layer >= GameObject::kLayerCount)
            throw std::invalid_argument(fmt::format("There is no layer {}", layer));
    }
}

std::uint32_t Collider::LayerMask() const {
    // Ignored layers 1 and 3 set bits 2 and 8, so the result has every bit but those two. The
    // shift relies on the range check in OnAfterDeserialize.
    std::uint32_t ignored = 0;
    for (const int layer : m_IgnoredLayers)
        ignored |= 1u << layer;
    return ~ignored;
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

void Collider::RebuildBody() {
    // A disabled collider needs no rebuilding, since OnEnable will read the current settings
    // anyway.
    if (m_Body)
        m_Body = std::make_unique<PhysicsBody>(*this);
}

void Collider::OnEnable() {
    m_Body = std::make_unique<PhysicsBody>(*this);
}

void Collider::OnDisable() {
    m_Body.reset();
}

Vector3 Collider::Scale() const {
    return glm::abs(GetTransform()->WorldScale());
}

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("size", m_Size);
}

ColliderShape BoxCollider::Shape() const {
    return ColliderShape::Box(m_Size * Scale() * 0.5f);
}

void SphereCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", m_Radius);
}

ColliderShape SphereCollider::Shape() const {
    const Vector3 scale = Scale();
    return ColliderShape::Capsule(0, m_Radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", m_Radius);
    fields.Add("height", m_Height);
}

ColliderShape CapsuleCollider::Shape() const {
    const Vector3 scale = Scale();
    const float radius = m_Radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 at scale 1 leave a half line of 0.5. A height below twice the radius
    // is clamped to a half line of 0, a sphere.
    return ColliderShape::Capsule(std::max(m_Height * scale.y * 0.5f - radius, 0.0f), radius);
}

} // namespace Engine
