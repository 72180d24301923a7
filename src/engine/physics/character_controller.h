#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace Engine {

/// What a character controller ran into.
struct ControllerHit {
    Ref<Collider> Other;
    /// Of the other's surface.
    Vector3 Normal;
    Vector3 MoveDirection;
};

/// For the components of an object with a character controller.
class IControllerHitListener {
public:
    virtual ~IControllerHitListener() = default;

    /// Called at the end of Move, once for each thing in the way, the ground included.
    virtual void OnControllerColliderHit(const ControllerHit& hit) = 0;
};

/// An upright capsule that goes where it is told, as far as solids let it, and sets off the triggers on its way.
/// It knows no gravity and pushes nothing. Setting its object's position is a jump, which touches nothing in between.
class CharacterController final : public CapsuleCollider {
public:
    /// Moves the object, sliding along whatever is in the way. Does nothing while the controller is disabled.
    void Move(const Vector3& motion);

    /// Whether the ground stopped the last move on its way down.
    bool IsGrounded() const { return m_IsGrounded; }

protected:
    void OnDisable() override;

private:
    /// Adds to `travel` as much of `motion` as is free, and to `hits` what stood in the way.
    void Slide(Vector3 motion, Vector3& travel, std::vector<ControllerHit>& hits) const;

    bool m_IsGrounded = false;
};

} // namespace Engine
