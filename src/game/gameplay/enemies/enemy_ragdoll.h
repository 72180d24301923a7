#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Gameplay {

/// An enemy's jointed bodies, and the rules for when their flight is over. Its fields are stored among the enemy's.
class EnemyRagdoll {
public:
    /// Its clock, which slow motion does not stretch.
    static double Now();

    void Fields(Engine::FieldList& fields);
    /// A thrown enemy that took minutes to come to rest would hold the run from its end. Its owner calls this, since
    /// the fields are its own.
    void OnAfterDeserialize() const;

    /// Takes every rigid body below the owner, confines it to the plane along the road, and switches it off.
    void Collect(const Engine::Component& owner);
    /// While it is off the bodies follow the animation and touch nothing.
    void SetActive(bool active);
    /// Switches it on, with the push of an explosion.
    void Launch(const Engine::Vector3& origin, float force, float radius, float upwardModifier);

    /// To be asked every frame of a flight.
    bool CheckFinished();
    /// Lets the flight end after the time-out, wherever the bodies are then.
    void ScheduleStop();

    float MaxZPosition() const;

private:
    bool IsDownOrAtRest() const;

    float m_MinRagdollTime = 3;
    /// 0 or less for no limit.
    float m_MaxRagdollTime = -1;
    float m_MaxSqrTotalRagdollVelocity = 0.1f;
    float m_MaxRagdollFinishHeight = 0.5f;
    float m_RagdollFinishTimeout = 2;

    std::vector<Engine::Ref<Engine::Rigidbody>> m_Rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> m_RagdollColliders;
    Engine::Ref<Engine::Rigidbody> m_MainRagdollRigidbody;

    double m_RagdollStartTime = 0;
    std::optional<double> m_RagdollStopTime;
};

} // namespace Gameplay
