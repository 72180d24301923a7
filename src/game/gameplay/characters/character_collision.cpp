#include "game/gameplay/characters/character_collision.h"

#include "engine/physics/rigidbody.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {

namespace {
/// A steeper move than this comes down onto the body.
constexpr float kSteepestPush = -0.3f;
} // namespace

void CharacterCollision::Fields(FieldList& fields) {
    fields.Add("m_Force", m_Force);
}

void CharacterCollision::OnControllerColliderHit(const ControllerHit& hit) {
    if (hit.MoveDirection.y < kSteepestPush)
        return;
    const Ref<Rigidbody> body = hit.Other->AttachedRigidbody();
    if (body && !body->IsKinematic())
        body->SetVelocity(m_CharacterMovement * m_Force);
}

} // namespace Gameplay
