#include "engine/physics/character_controller.h"

#include "engine/physics/physics_body.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// Surfaces up to about 45 degrees carry a character.
constexpr float kLeastGroundNormalY = 0.7f;
constexpr float kShortestMove = 1e-6f;
constexpr int kMaxSlides = 4;

bool IsGround(const Vector3& normal) {
    return normal.y >= kLeastGroundNormalY;
}

/// What is left of a motion along a surface. Walking into something too steep to stand on never climbs it.
Vector3 Deflect(const Vector3& motion, Vector3 normal) {
    if (motion.y == 0 && !IsGround(normal))
        normal = Normalized(Vector3(normal.x, 0, normal.z));
    return motion - normal * glm::dot(motion, normal);
}

} // namespace

void CharacterController::Move(const Vector3& motion) {
    if (!Body())
        return;
    Body()->FollowTransform();

    // Walking and falling are separate sweeps, so that the pull of gravity neither brakes nor deflects a run.
    Vector3 travel;
    std::vector<ControllerHit> hits;
    Slide({motion.x, 0, motion.z}, travel, hits);
    Slide({0, motion.y, 0}, travel, hits);
    m_IsGrounded = std::ranges::any_of(
        hits, [](const ControllerHit& hit) { return hit.MoveDirection.y < 0 && IsGround(hit.Normal); });

    GetTransform()->SetPosition(GetTransform()->Position() + travel);
    Body()->RecordTravel(travel);

    for (const Ref<IControllerHitListener>& listener : GetComponents<IControllerHitListener>()) {
        for (const ControllerHit& hit : hits) {
            if (listener)
                listener->OnControllerColliderHit(hit);
        }
    }
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    m_IsGrounded = false;
}

void CharacterController::Slide(Vector3 motion, Vector3& travel, std::vector<ControllerHit>& hits) const {
    for (int i = 0; i < kMaxSlides && glm::length(motion) > kShortestMove; ++i) {
        const float distance = glm::length(motion);
        const Vector3 direction = motion / distance;
        const std::optional<SweepHit> hit = Body()->Sweep(travel, direction, distance);
        if (!hit) {
            travel += motion;
            return;
        }
        travel += direction * hit->Distance;
        hits.push_back({hit->Other, hit->Normal, direction});
        if (direction.y < 0 && IsGround(hit->Normal))
            return;
        motion = Deflect(direction * (distance - hit->Distance), hit->Normal);
    }
}

} // namespace Engine
