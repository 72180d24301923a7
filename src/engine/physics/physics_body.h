#pragma once

#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

class CharacterJoint;
class PhysicsWorld;
struct BodySettings;

struct SweepHit {
    Ref<Collider> Other;
    Vector3 Normal;
    /// How far the way was free.
    float Distance = 0;
};

/// An enabled collider as the simulation knows it. Its collider owns it; it is in the world for as long as it lives.
/// Private to the physics module.
class PhysicsBody {
public:
    enum class Role { Static, Trigger, Mover, Kinematic, Dynamic };

    explicit PhysicsBody(Collider& collider);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    Role GetRole() const { return m_Role; }
    const Ref<Collider>& GetCollider() const { return m_Collider; }
    /// Of the middle of the shape.
    Vector3 Position() const;
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);

    /// Takes over any change that the game made to the transform.
    void FollowTransform();

    // Simulation.

    /// Whether a step would move it.
    bool IsMoving() const;
    /// `stepsLeft` counts this step and the later ones of the frame, over which a kinematic body spreads its way.
    void BeforeStep(int stepsLeft);
    /// Whether its transform still has to catch up with the simulation.
    bool NeedsWrite() const { return m_Role == Role::Dynamic && (m_Body.isActive() || !m_IsSettled); }
    /// Puts the transform at that share of the last step.
    void WriteTransform(float share);
    /// How many ancestors its object has.
    int Depth() const { return m_Depth; }

    // Movers.

    /// The first solid on a straight way that starts `offset` from the present position.
    std::optional<SweepHit> Sweep(const Vector3& offset, const Vector3& direction, float distance) const;
    /// Notes that the transform's change was a move, not a jump.
    void RecordTravel(const Vector3& travel);
    /// Those of the triggers that it has entered since the last call.
    std::vector<Ref<Collider>> TakeEnteredTriggers(const std::vector<PhysicsBody*>& triggers);

private:
    btTransform PoseOfTransform() const;
    void UpdateShape();
    void Place(const btTransform& pose);
    void ApplySettings(const BodySettings& settings);

    void Join();
    void Unjoin();

    bool Meets(const PhysicsBody& other) const;
    bool Overlaps(const PhysicsBody& other, const btVector3& offset) const;
    bool TouchedOnTheWay(const PhysicsBody& trigger) const;

    PhysicsWorld& m_World;
    Ref<Collider> m_Collider;
    Role m_Role;
    std::uint32_t m_Layer;
    std::uint32_t m_LayerMask;
    int m_Depth = 0;

    ColliderShape m_Size;
    std::unique_ptr<btConvexShape> m_Shape;
    btRigidBody m_Body;
    std::uint32_t m_PoseVersion = 0;
    /// What the simulation last gave the transform.
    std::optional<std::pair<Vector3, Quaternion>> m_WrittenPose;

    /// Where a kinematic body is heading; where a dynamic one was before the last step.
    btTransform m_Target;
    btTransform m_Previous;
    bool m_IsSettled = true;
    /// Until the frame in which it was enabled is over, a kinematic body is still being put in its place.
    std::int64_t m_FirstFrame;

    Ref<CharacterJoint> m_Joint;
    std::unique_ptr<btTypedConstraint> m_Constraint;

    btVector3 m_Travel{0, 0, 0};
    std::vector<Ref<Collider>> m_InsideTriggers;
};

} // namespace Engine
