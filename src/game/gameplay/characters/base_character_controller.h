#pragma once

#include "engine/math/math.h"
#include "engine/serialization/codecs.h"
#include "game/gameplay/gameplay_object.h"

#include <optional>

namespace Engine {
class CharacterController;
}

namespace Gameplay {

class CharacterCollision;

/// How the player and the enemies move: smoothed, under gravity, facing the way they go. Whoever steers a character
/// writes the public fields, and the next OnUpdate acts on them.
class BaseCharacterController : public GameplayObject {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A character that could not speed up, or turn, would never leave its spot.
    void OnAfterDeserialize() override;

    void OnUpdate() override;
    virtual void Kill() {}

    Engine::Vector3 GetPosition() const;
    /// A jump that touches nothing on the way.
    void SetPosition(const Engine::Vector3& position, const std::optional<Engine::Vector3>& direction = std::nullopt);
    /// Turns the part that faces the motion.
    void SetRotation(const Engine::Quaternion& rotation);
    /// Drops all speed and switches the mover off.
    void StopMoving();

    /// Whether it moves along `MoveIntention` at `MoveIntentionSpeed`, or else by `ForwardSpeed` and `SideSpeed`.
    bool UseNormalizedDirection = true;
    bool LerpMovement = true;
    float GravityForce = 10;
    float MoveIntentionSpeed = 5;
    Engine::Vector3 MoveIntention;
    float ForwardSpeed = 5;
    float SideSpeed = 0;
    float UpSpeed = 0;
    float Acceleration = 5;
    /// The present velocity over the ground.
    Engine::Vector3 MoveVector;

protected:
    virtual void HandleMoveIntention();
    /// The mover is also the character's collider: while it is off, the character neither moves nor sets off traps.
    void SetColliderEnabled(bool enabled);

    Engine::Ref<Engine::CharacterController> m_Controller;
    Engine::Ref<Engine::Transform> m_RotationTransform;

private:
    void Move(float deltaTime);
    Engine::Vector3 NextMoveVector(float deltaTime);

    Engine::Ref<CharacterCollision> m_CharacterCollision;
};

/// A character with a model, which runs while the character moves. It may be without one while that loads.
template <class TAnimationManager>
class BaseCharacterControllerOf : public BaseCharacterController {
public:
    void Fields(Engine::FieldList& fields) override {
        BaseCharacterController::Fields(fields);
        fields.Add("m_AnimationManager", m_AnimationManager);
        fields.Add("m_MoveSpeedSqrTreshhold", m_MoveSpeedSqrTreshhold);
    }

protected:
    void HandleMoveIntention() override {
        BaseCharacterController::HandleMoveIntention();
        if (m_AnimationManager)
            m_AnimationManager->SetRunning(Engine::SqrLength(MoveVector) > m_MoveSpeedSqrTreshhold);
    }

    Engine::Ref<TAnimationManager> m_AnimationManager;

private:
    float m_MoveSpeedSqrTreshhold = 0.1f;
};

} // namespace Gameplay
