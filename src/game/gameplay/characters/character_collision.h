/*
 * Keeps the ground velocity that the character's controller hands over and gives it to loose
 * bodies that the mover hits.
 */
#pragma once

#include "engine/physics/character_controller.h"

namespace Gameplay {

/// Lets a moving character push loose bodies along.
class CharacterCollision final : public Engine::Component, public Engine::IControllerHitListener {
public:
    void Fields(Engine::FieldList& fields) override;

    const Engine::Vector3& CharacterMovement() const { return m_CharacterMovement; }
    void SetCharacterMovement(const Engine::Vector3& movement) { m_CharacterMovement = movement; }

    void OnControllerColliderHit(const Engine::ControllerHit& hit) override;

private:
    // Scales the velocity: at 1 a body moves as fast as the character.
    float m_Force = 1;
    Engine::Vector3 m_CharacterMovement;
};

} // namespace Gameplay
