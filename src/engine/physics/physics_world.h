#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace Engine {

class PhysicsBody;

/// The application's simulation. It takes no step while nothing in it moves. Private to the physics module.
class PhysicsWorld {
public:
    PhysicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return m_Bullet; }
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);

    /// One frame: the fixed steps that are due, the transforms that they moved, then the trigger events.
    void Advance(float deltaTime);

private:
    void Simulate(int steps);
    void WriteTransforms(float share);
    void RaiseTriggerEvents();

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_Bullet{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    /// Ancestors before their descendants, since moving a transform moves those below it.
    std::vector<PhysicsBody*> m_Bodies;
    /// The game time that no step has covered yet.
    double m_Backlog = 0;
};

} // namespace Engine
