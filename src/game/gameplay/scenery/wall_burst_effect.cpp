#include "game/gameplay/scenery/wall_burst_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Gameplay {

namespace {

/// A brick that is faster than this was hit, and is not just settling.
constexpr float kBurstSpeed = 2;
/// The push that brings down the part of the wall that was not hit.
constexpr float kPushForce = 12;
constexpr float kPushRadius = 12;
constexpr float kPushSetBack = 2;
constexpr float kPushLift = 4;
constexpr float kShrinkTime = 0.35f;
const Vector3 kVanishingScale{0.1f};

float Speed(const Ref<Rigidbody>& body) {
    return body ? glm::length(body->Velocity()) : 0;
}

} // namespace

void WallBurstEffect::Fields(FieldList& fields) {
    fields.Add("m_Bricks", m_Bricks);
    fields.Add("m_Particles", m_Particles);
    fields.Add("m_Sound", m_Sound);
    fields.Add("m_RubbleTime", m_RubbleTime);
}

void WallBurstEffect::Start() {
    m_Bodies = m_Bricks->GetComponentsInChildren<Rigidbody>();
}

void WallBurstEffect::Update() {
    // Bricks that touch wake together, so one of them tells whether the wall is still asleep.
    if (m_Bodies.empty() || Speed(m_Bodies.front()) == 0)
        return;
    const Ref<Rigidbody> fastest = std::ranges::max(m_Bodies, {}, &Speed);
    if (Speed(fastest) < kBurstSpeed)
        return;

    const Vector3 wall = GetTransform()->Position();
    Burst({wall.x, fastest->GetTransform()->Position().y, wall.z});
}

void WallBurstEffect::Burst(const Vector3& impact) {
    m_Sound.PlayOnMainController();
    m_Particles->GetTransform()->SetPosition(impact);
    m_Particles->Play();
    for (const Ref<Rigidbody>& body : std::exchange(m_Bodies, {})) {
        body->AddExplosionForce(kPushForce, impact - kForward * kPushSetBack, kPushRadius, kPushLift);
        ShrinkAway(body->GetTransform());
    }
}

void WallBurstEffect::ShrinkAway(const Ref<Transform>& brick) const {
    Tweens::Scale(brick, kVanishingScale, kShrinkTime).SetDelay(m_RubbleTime).SetEase(Ease::InQuad).OnComplete([brick] {
        brick->GetGameObject()->SetActive(false);
    });
}

} // namespace Gameplay
