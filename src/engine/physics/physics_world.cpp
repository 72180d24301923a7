/*
 * Drives the bodies through a frame in fixed steps. Advance first lets bodies take over changed
 * transforms, then runs the steps that are due, blends the results back into the transforms and
 * finally tells trigger listeners. Bodies add and remove themselves, and the list stays sorted by
 * depth throughout.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/physics_body.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float kStepTime = 1.0f / 60;
/// Time beyond this many steps in a frame is dropped, so that a slow frame does not make the next one slower.
constexpr int kMaxStepsPerFrame = 8;
constexpr float kGravity = 9.81f;
constexpr int kSolverIterations = 16;

/// The default pools take over 4 MB. Contacts that find no room in them go to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPooledContacts = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_Configuration(SmallPools()) {
    m_Bullet.setGravity({0, -kGravity, 0});
    // Spares resting bodies a bounds update in every step; PhysicsBody::Place therefore updates
    // them itself.
    m_Bullet.setForceUpdateAllAabbs(false);
    m_Bullet.getSolverInfo().m_numIterations = kSolverIterations;
}

void PhysicsWorld::Add(PhysicsBody& body) {
    m_Bodies.insert(std::ranges::upper_bound(m_Bodies, body.Depth(), {}, &PhysicsBody::Depth), &body);
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    std::erase(m_Bodies, &body);
}

void PhysicsWorld::Advance(float deltaTime) {
    for (PhysicsBody* body : m_Bodies)
        body->FollowTransform();

    m_Backlog += deltaTime;
    const int steps = static_cast<int>(m_Backlog / kStepTime);
    // All due steps are taken off, even those that are not run: if 20 are due, 8 run and 12 are
    // lost. It also happens while nothing moves, so no burst of steps builds up.
    m_Backlog -= steps * static_cast<double>(kStepTime);

    if (std::ranges::any_of(m_Bodies, &PhysicsBody::IsMoving))
        Simulate(std::min(steps, kMaxStepsPerFrame));
    // With 2.4 steps in the backlog, two run and 0.4 is the share between the last two poses.
    WriteTransforms(static_cast<float>(m_Backlog / kStepTime));
    RaiseTriggerEvents();
}

void PhysicsWorld::Simulate(int steps) {
    for (int stepsLeft = steps; stepsLeft > 0; --stepsLeft) {
        for (PhysicsBody* body : m_Bodies)
            body->BeforeStep(stepsLeft);
        // With 0 substeps Bullet takes exactly one step of the given length and keeps no time of
        // its own.
        m_Bullet.stepSimulation(kStepTime, /*maxSubSteps=*/0);
    }
}

void PhysicsWorld::WriteTransforms(float share) {
    for (PhysicsBody* body : m_Bodies) {
        if (body->NeedsWrite())
            body->WriteTransform(share);
    }
}

void PhysicsWorld::RaiseTriggerEvents() {
    std::vector<PhysicsBody*> triggers = m_Bodies;
    std::erase_if(triggers, [](const PhysicsBody* body) { return body->GetRole() != PhysicsBody::Role::Trigger; });

    // Gathered first, because a listener may switch colliders on and off.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entries;
    for (PhysicsBody* body : m_Bodies) {
        if (body->GetRole() != PhysicsBody::Role::Mover)
            continue;
        for (const Ref<Collider>& trigger : body->TakeEnteredTriggers(triggers))
            entries.emplace_back(trigger, body->GetCollider());
    }

    for (const auto& [trigger, mover] : entries) {
        // An earlier listener may have disabled or removed either collider since the entries were
        // gathered.
        if (!trigger || !trigger->IsActiveAndEnabled() || !mover || !mover->IsActiveAndEnabled())
            continue;
        for (const Ref<ITriggerListener>& listener : trigger->GetComponents<ITriggerListener>()) {
            if (listener && mover)
                RunLogged("OnTriggerEnter", [&] { listener->OnTriggerEnter(mover); });
        }
    }
}

} // namespace Engine
