/*
 * Turns the steering fields into motion once per update. OnUpdate calls HandleMoveIntention, which
 * moves the character while its mover is enabled and then passes the velocity on to the collision
 * component, if there is one. UpSpeed carries the vertical speed from frame to frame, and
 * MoveVector the velocity over the ground, from which the next frame's smoothing starts.
 */
#include "game/gameplay/characters/base_character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/transform.h"
#include "engine/serialization/bounds.h"
#include "game/gameplay/characters/character_collision.h"

using namespace Engine;

namespace Gameplay {

namespace {
/// Slower motion than this does not turn a character.
constexpr float kLeastTurningSqrSpeed = 0.05f;
constexpr float kLeastAcceleration = 0.1f;
constexpr float kMostAcceleration = 1000;
} // namespace

void BaseCharacterController::Fields(FieldList& fields) {
    fields.Add("m_Controller", m_Controller);
    fields.Add("m_RotationTransform", m_RotationTransform);
    fields.Add("m_CharacterCollision", m_CharacterCollision);
    fields.Add("UseNormalizedDirection", UseNormalizedDirection);
    fields.Add("LerpMovement", LerpMovement);
    fields.Add("GravityForce", GravityForce);
    fields.Add("MoveIntentionSpeed", MoveIntentionSpeed);
    fields.Add("ForwardSpeed", ForwardSpeed);
    fields.Add("SideSpeed", SideSpeed);
    fields.Add("Acceleration", Acceleration);
}

void BaseCharacterController::OnUpdate() {
    GameplayObject::OnUpdate();
    HandleMoveIntention();
}

Vector3 BaseCharacterController::GetPosition() const {
    return GetTransform()->Position();
}

// The mover is off while the transform jumps and then gets back the state it had, so a character
// that was switched off stays off.
void BaseCharacterController::SetPosition(const Vector3& position, const std::optional<Vector3>& direction) {
    const bool wasEnabled = m_Controller->IsEnabled();
    SetColliderEnabled(false);
    GetTransform()->SetPosition(position);
    if (direction)
        m_RotationTransform->LookAt(position + *direction);
    SetColliderEnabled(wasEnabled);
}

void BaseCharacterController::SetRotation(const Quaternion& rotation) {
    m_RotationTransform->SetRotation(rotation);
}

void BaseCharacterController::StopMoving() {
    MoveVector = Vector3(0);
    MoveIntentionSpeed = ForwardSpeed = SideSpeed = 0;
    SetColliderEnabled(false);
}

void BaseCharacterController::HandleMoveIntention() {
    // Without a mover the velocity must drop to zero, or a standing character would still count as
    // running and pushing.
    if (m_Controller->IsEnabled())
        Move(Time::Delta());
    else
        MoveVector = Vector3(0);

    if (m_CharacterCollision)
        m_CharacterCollision->SetCharacterMovement(MoveVector);
}

void BaseCharacterController::SetColliderEnabled(bool enabled) {
    m_Controller->SetEnabled(enabled);
}

void BaseCharacterController::Move(float deltaTime) {
    // Landing drops the fall speed gathered so far, but leaves an upward speed alone.
    if (m_Controller->IsGrounded() && UpSpeed < 0)
        UpSpeed = 0;
    UpSpeed -= GravityForce * deltaTime;

    MoveVector = NextMoveVector(deltaTime);
    // The other steering mode puts UpSpeed into y, which would count twice in the move below.
    MoveVector.y = 0;
    m_Controller->Move((MoveVector + kUp * UpSpeed) * deltaTime);

    // The limit is a squared speed, so turning starts at about 0.22 units per second. Below it the
    // last heading stays.
    if (SqrLength(MoveVector) > kLeastTurningSqrSpeed)
        SetRotation(LookRotation(MoveVector));
}

void BaseCharacterController::OnAfterDeserialize() {
    GameplayObject::OnAfterDeserialize();
    if (LerpMovement)
        RequireWithin("Acceleration", Acceleration, kLeastAcceleration, kMostAcceleration);
}

Vector3 BaseCharacterController::NextMoveVector(float deltaTime) {
    if (UseNormalizedDirection) {
        MoveIntention = Normalized(MoveIntention);
        const Vector3 target = MoveIntention * MoveIntentionSpeed;
        // With an Acceleration of 5 and a frame of 0.02 seconds, each step covers a tenth of what
        // is left to the target.
        return LerpMovement ? Slerp(MoveVector, target, Acceleration * deltaTime) : target;
    }
    // These speeds run along the world's x and z axes, whichever way the character faces.
    const Vector3 target(SideSpeed, UpSpeed, ForwardSpeed);
    return LerpMovement ? Lerp(MoveVector, target, Acceleration * deltaTime) : target;
}

} // namespace Gameplay
