/*
 * Switches an enemy's bodies between animation and physics, and decides when a blown-away enemy
 * has finished its flight. Launch starts the clock and the bodies, and CheckFinished then waits
 * for the minimum time, for a reason to stop and for the time-out. Launch has to come first,
 * because it clears the stop time of the flight before.
 */
#include "game/gameplay/enemies/enemy_ragdoll.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Engine;

namespace Gameplay {

double EnemyRagdoll::Now() {
    return Time::UnscaledNow();
}

namespace {
/// Seconds of a ragdoll's flight and rest, far above the shipped 3 and 2.
constexpr float kLongestRagdoll = 60;
} // namespace

void EnemyRagdoll::OnAfterDeserialize() const {
    RequireWithin("m_MinRagdollTime", m_MinRagdollTime, 0.0f, kLongestRagdoll);
    RequireWithin("m_RagdollFinishTimeout", m_RagdollFinishTimeout, 0.0f, kLongestRagdoll);
    // Only the upper end is checked, as 0 or less is a valid value that means no limit.
    if (m_MaxRagdollTime > kLongestRagdoll)
        throw std::invalid_argument(fmt::format("m_MaxRagdollTime is at most {} seconds", kLongestRagdoll));
}

void EnemyRagdoll::Fields(FieldList& fields) {
    fields.Add("m_MinRagdollTime", m_MinRagdollTime);
    fields.Add("m_MaxRagdollTime", m_MaxRagdollTime);
    fields.Add("m_MaxSqrTotalRagdollVelocity", m_MaxSqrTotalRagdollVelocity);
    fields.Add("m_MaxRagdollFinishHeight", m_MaxRagdollFinishHeight);
    fields.Add("m_RagdollFinishTimeout", m_RagdollFinishTimeout);
    fields.Add("m_Rigidbodies", m_Rigidbodies);
    fields.Add("m_RagdollColliders", m_RagdollColliders);
    fields.Add("m_MainRagdollRigidbody", m_MainRagdollRigidbody);
}

// Replaces both lists, so it can run again on the same owner. It leaves m_MainRagdollRigidbody
// alone, which IsDownOrAtRest needs and which comes from the stored fields.
void EnemyRagdoll::Collect(const Component& owner) {
    m_Rigidbodies = owner.GetComponentsInChildren<Rigidbody>();
    m_RagdollColliders.clear();
    for (const Ref<Rigidbody>& body : m_Rigidbodies) {
        body->FreezePositionX();
        m_RagdollColliders.push_back(body->GetComponent<Collider>());
    }
    SetActive(false);
}

void EnemyRagdoll::SetActive(bool active) {
    for (const Ref<Rigidbody>& body : m_Rigidbodies)
        body->SetKinematic(!active);
    for (const Ref<Collider>& collider : m_RagdollColliders)
        collider->SetEnabled(active);
}

void EnemyRagdoll::Launch(const Vector3& origin, float force, float radius, float upwardModifier) {
    m_RagdollStartTime = Now();
    // A stop time left from an earlier flight would end this one as soon as the minimum time had
    // passed.
    m_RagdollStopTime.reset();
    // This comes before the push, since a kinematic body does not react to forces.
    SetActive(true);
    for (const Ref<Rigidbody>& body : m_Rigidbodies)
        body->AddExplosionForce(force, origin, radius, upwardModifier);
}

// With the default 3 and 2 seconds, a body that is down after 1 second is first noticed at 3, and
// the flight ends at 5. The stop is scheduled once, so a later bounce does not prolong it. A stop
// scheduled from outside also waits for the minimum time.
bool EnemyRagdoll::CheckFinished() {
    const double flown = Now() - m_RagdollStartTime;
    if (flown < m_MinRagdollTime)
        return false;
    const bool isOverdue = m_MaxRagdollTime > 0 && flown >= m_MaxRagdollTime;
    if (!m_RagdollStopTime && (isOverdue || IsDownOrAtRest()))
        ScheduleStop();
    return m_RagdollStopTime && Now() >= *m_RagdollStopTime;
}

void EnemyRagdoll::ScheduleStop() {
    // A second call moves a pending stop further back.
    m_RagdollStopTime = Now() + m_RagdollFinishTimeout;
}

// Without bodies the result is the lowest float, not 0.
float EnemyRagdoll::MaxZPosition() const {
    float maxZ = std::numeric_limits<float>::lowest();
    for (const Ref<Rigidbody>& body : m_Rigidbodies)
        maxZ = std::max(maxZ, body->GetTransform()->Position().z);
    return maxZ;
}

bool EnemyRagdoll::IsDownOrAtRest() const {
    if (m_MainRagdollRigidbody->GetTransform()->Position().y < m_MaxRagdollFinishHeight)
        return true;
    // The squares are summed over the whole ragdoll, so more bodies must each be slower. At the
    // default limit of 0.1, ten bodies at 0.09 give 0.081 and count as at rest, while ten at 0.11
    // give 0.121 and do not.
    float sqrSpeeds = 0;
    for (const Ref<Rigidbody>& body : m_Rigidbodies)
        sqrSpeeds += SqrLength(body->Velocity());
    return sqrSpeeds < m_MaxSqrTotalRagdollVelocity;
}

} // namespace Gameplay
