#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class PhysicsBody;
class Rigidbody;

/// For the components of an object with a trigger collider.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    /// A character controller has come into the trigger, or has passed right through it, since the last frame.
    virtual void OnTriggerEnter(const Ref<Collider>& other) = 0;
};

/// A collider's solid at its size in the world: a box, or the points within a radius of an upright line.
struct ColliderShape {
    static ColliderShape Box(const Vector3& halfExtents) { return {halfExtents, 0}; }
    static ColliderShape Capsule(float halfLine, float radius) { return {{0, halfLine, 0}, radius}; }

    bool operator==(const ColliderShape&) const = default;

    Vector3 HalfExtents;
    float Radius = 0;
};

/// A solid, or with "isTrigger" a zone, that follows its object's transform. It costs nothing while it is disabled.
///
/// Two colliders meet unless the "ignoredLayers" of one hold the layer of the other's object. Layers are read when the
/// collider is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    bool IsTrigger() const { return m_IsTrigger; }
    /// The middle of the shape, in the object's own space.
    const Vector3& Center() const { return m_Center; }
    /// One bit for each layer that it meets.
    std::uint32_t LayerMask() const;
    virtual ColliderShape Shape() const = 0;

    /// The rigid body of the same object, if there is one.
    Ref<Rigidbody> AttachedRigidbody() const;

    // For the physics module.

    /// Its counterpart in the simulation; null while it is disabled.
    PhysicsBody* Body() const { return m_Body.get(); }
    /// Makes the counterpart anew, at rest, if there is one.
    void RebuildBody();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The object's scale in the world, without signs.
    Vector3 Scale() const;

private:
    Vector3 m_Center;
    bool m_IsTrigger = false;
    std::vector<int> m_IgnoredLayers;
    std::unique_ptr<PhysicsBody> m_Body;
};

class BoxCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    ColliderShape Shape() const override;

private:
    Vector3 m_Size{1};
};

class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    ColliderShape Shape() const override;

private:
    float m_Radius = 0.5f;
};

/// Lies along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    ColliderShape Shape() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2;
};

} // namespace Engine
