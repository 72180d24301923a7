/*
 * Mirrors one enabled collider into Bullet and carries poses both ways between simulation and
 * transform. The constructor picks a role that stays fixed for the body's life: dynamic bodies are
 * simulated and written back, kinematic ones are led towards their transform, movers sweep for
 * obstacles on request, and triggers stay out of Bullet's world and are tested by hand. In a
 * frame, FollowTransform has to come before BeforeStep, and WriteTransform after the steps. Pose
 * versions tell the game's changes to a transform from the simulation's own.
 */
#include "engine/physics/physics_body.h"

#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace Engine {
namespace {

/// A mover is swept this much thinner than it is, so that what it rests against does not count as being in its way.
constexpr float kSkinWidth = 0.03f;
/// Motion that leads into a surface at a smaller sine than this runs along it.
constexpr float kLeastApproach = 0.01f;

btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

btQuaternion ToBullet(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

btTransform Shifted(const btTransform& pose, const btVector3& offset) {
    return btTransform(pose.getBasis(), pose.getOrigin() + offset);
}

btTransform Blend(const btTransform& from, const btTransform& to, float share) {
    return btTransform(ToBullet(Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share)),
                       from.getOrigin().lerp(to.getOrigin(), share));
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& size) {
    if (size.Radius <= 0)
        return std::make_unique<btBoxShape>(ToBullet(size.HalfExtents));
    if (size.HalfExtents.y <= 0)
        return std::make_unique<btSphereShape>(size.Radius);
    // Bullet's capsule height leaves out the caps: a half line of 0.5 with radius 0.5 gives height
    // 1 and a capsule 2 tall.
    return std::make_unique<btCapsuleShape>(size.Radius, 2 * size.HalfExtents.y);
}

// The order of the tests matters: a trigger stays a trigger even beside a rigid body, and a
// character controller is a mover whether or not it has one.
PhysicsBody::Role RoleOf(const Collider& collider) {
    using enum PhysicsBody::Role;
    if (collider.IsTrigger())
        return Trigger;
    if (Is<CharacterController>(collider))
        return Mover;
    if (const Ref<Rigidbody> rigidbody = collider.AttachedRigidbody())
        return rigidbody->IsKinematic() ? Kinematic : Dynamic;
    return Static;
}

PhysicsBody& OwnerOf(const btCollisionObject& object) {
    return *static_cast<PhysicsBody*>(object.getUserPointer());
}

/// Finds the nearest surface that faces the motion. Shapes that already overlap can therefore part, but not close in.
class NearestObstacle final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // The two points must differ, or there is no direction to normalize. The body must already be
    // in Bullet's world, because its filter is read from the broadphase handle.
    NearestObstacle(const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), m_Self(self), m_Direction((to - from).normalized()) {
        m_collisionFilterGroup = self.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = self.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* other) const override {
        return other->m_clientObject != &m_Self && ClosestConvexResultCallback::needsCollision(other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Returning the fraction unchanged drops this hit and lets the sweep go on looking behind
        // it.
        if (-result.m_hitNormalLocal.dot(m_Direction) < kLeastApproach)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject& m_Self;
    btVector3 m_Direction;
};

} // namespace

PhysicsBody::PhysicsBody(Collider& collider)
    : m_World(Global<PhysicsWorld>()),
      m_Collider(&collider),
      m_Role(RoleOf(collider)),
      m_Layer(1u << collider.GetGameObject()->Layer()),
      m_LayerMask(collider.LayerMask()),
      m_Size(collider.Shape()),
      m_Shape(MakeShape(m_Size)),
      m_Body(0, nullptr, m_Shape.get()),
      m_FirstFrame(Time::Frame()) {
    // Counted before the body is added below, because the world sorts its bodies by depth on
    // insertion.
    for (Ref<Transform> above = collider.GetTransform()->Parent(); above; above = above->Parent())
        ++m_Depth;
    m_Body.setUserPointer(this);
    // Bullet multiplies the frictions of two touching bodies, so 1 leaves the other body's value
    // as it is. ApplySettings overrides it for dynamic bodies.
    m_Body.setFriction(1);
    m_PoseVersion = collider.GetTransform()->PoseVersion();
    Place(PoseOfTransform());

    if (m_Role == Role::Dynamic) {
        // Mass has to be set before addRigidBody, which gives gravity only to bodies that are
        // neither static nor kinematic and files the static ones apart.
        ApplySettings(collider.AttachedRigidbody()->Settings());
        m_Joint = collider.GetComponent<CharacterJoint>();
    } else if (m_Role == Role::Kinematic) {
        m_Body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        m_Body.setActivationState(DISABLE_DEACTIVATION);
    } else if (m_Role == Role::Mover) {
        // The body keeps the static flag that its zero mass gave it and produces no contact
        // forces, yet sweeps can still find it.
        m_Body.setCollisionFlags(m_Body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    m_World.Add(*this);
    // Triggers are left out, so no sweep or contact ever involves them; TakeEnteredTriggers tests
    // them instead.
    if (m_Role != Role::Trigger)
        m_World.Bullet().addRigidBody(&m_Body, static_cast<int>(m_Layer), static_cast<int>(m_LayerMask));
}

// Joints go first, while both of their bodies still exist. Each Unjoin takes the constraint off
// both bodies' reference lists, which is what ends the loop.
PhysicsBody::~PhysicsBody() {
    // A constraint belongs to its first body.
    while (m_Body.getNumConstraintRefs() > 0)
        OwnerOf(m_Body.getConstraintRef(0)->getRigidBodyA()).Unjoin();
    if (m_Body.isInWorld())
        m_World.Bullet().removeRigidBody(&m_Body);
    m_World.Remove(*this);
}

Vector3 PhysicsBody::Position() const {
    return FromBullet(m_Body.getWorldTransform().getOrigin());
}

Vector3 PhysicsBody::Velocity() const {
    return FromBullet(m_Body.getLinearVelocity());
}

void PhysicsBody::SetVelocity(const Vector3& velocity) {
    m_Body.setLinearVelocity(ToBullet(velocity));
    // A sleeping body would not move, whatever its velocity.
    m_Body.activate();
}

void PhysicsBody::FollowTransform() {
    const Transform& transform = *m_Collider->GetTransform();
    // An unchanged version means that nobody but WriteTransform has touched the transform since
    // the last look.
    if (std::exchange(m_PoseVersion, transform.PoseVersion()) == transform.PoseVersion())
        return;
    UpdateShape();
    // A body that was only resized flies on.
    if (m_WrittenPose == std::pair(transform.Position(), transform.Rotation()))
        return;
    m_WrittenPose.reset();
    // A kinematic body enabled in frame 10 jumps to its transform in frames 10 and 11. From frame
    // 12 on the change becomes a target, which the steps approach so that the body pushes what it
    // meets.
    if (m_Role == Role::Kinematic && Time::Frame() > m_FirstFrame + 1)
        m_Target = PoseOfTransform();
    else
        Place(PoseOfTransform());
}

bool PhysicsBody::IsMoving() const {
    if (m_Role == Role::Kinematic)
        return !(m_Target == m_Body.getWorldTransform());
    return m_Role == Role::Dynamic && m_Body.isActive();
}

void PhysicsBody::BeforeStep(int stepsLeft) {
    m_Previous = m_Body.getWorldTransform();
    // Over three steps the shares are 1/3, 1/2 and 1 of what remains, so a way of 9 is covered as
    // 3, 3 and 3.
    if (m_Role == Role::Kinematic)
        m_Body.setWorldTransform(stepsLeft == 1 ? m_Target : Blend(m_Previous, m_Target, 1.0f / stepsLeft));
    // Tried before each step until it succeeds, since the connected body may not exist yet when
    // this one is made, or may have been rebuilt since.
    if (m_Joint && !m_Constraint)
        Join();
}

void PhysicsBody::WriteTransform(float share) {
    // A body that has fallen asleep is written once more at its final pose; after that NeedsWrite
    // is false until it wakes.
    m_IsSettled = !m_Body.isActive();
    const btTransform pose = Blend(m_Previous, m_Body.getWorldTransform(), m_IsSettled ? 1 : share);
    Transform& transform = *m_Collider->GetTransform();
    transform.SetRotation(FromBullet(pose.getRotation()));
    // The body's origin is the middle of the shape, so the scaled center is taken off again. An
    // unrotated pose at height 3 with center y 1 and scale 2 puts the transform at height 1.
    transform.SetPosition(FromBullet(pose * -ToBullet(m_Collider->Center() * transform.WorldScale())));
    // Taken after the two setters, or FollowTransform would mistake this write for a change by the
    // game.
    m_PoseVersion = transform.PoseVersion();
    m_WrittenPose = {transform.Position(), transform.Rotation()};
}

// Reads the size as a capsule's and expects a unit direction. The body itself is not moved.
std::optional<SweepHit> PhysicsBody::Sweep(const Vector3& offset, const Vector3& direction, float distance) const {
    const btCapsuleShape core(std::max(m_Size.Radius - kSkinWidth, kSkinWidth), 2 * m_Size.HalfExtents.y);
    // The extra reach finds a surface that only the skin would touch.
    const float reach = distance + 2 * kSkinWidth;
    const btTransform from = Shifted(m_Body.getWorldTransform(), ToBullet(offset));
    const btTransform to = Shifted(from, ToBullet(direction * reach));

    NearestObstacle nearest(m_Body, from.getOrigin(), to.getOrigin());
    m_World.Bullet().convexSweepTest(&core, from, to, nearest);
    if (!nearest.hasHit())
        return std::nullopt;

    const Vector3 normal = FromBullet(nearest.m_hitNormalWorld);
    // The skin is measured at right angles to the surface, so a slanting approach uses up more of
    // the way. Head on, with a wall 0.5 away and a distance of 1, the thinner core runs 0.53 of
    // 1.06, and 0.53 - 0.03 leaves 0.5 free. NearestObstacle's least approach keeps the divisor
    // from reaching zero.
    const float free = nearest.m_closestHitFraction * reach - kSkinWidth / -glm::dot(normal, direction);
    if (free > distance)
        return std::nullopt;
    // The free way is negative when the body already stands closer than the skin; it then may not
    // advance, but is not pushed back.
    return SweepHit{OwnerOf(*nearest.m_hitCollisionObject).m_Collider, normal, std::max(free, 0.0f)};
}

void PhysicsBody::RecordTravel(const Vector3& travel) {
    // The caller must have moved the transform already. Travel adds up over several moves until
    // TakeEnteredTriggers clears it, and the body is placed at once so that the next sweep starts
    // from there.
    m_Travel += ToBullet(travel);
    FollowTransform();
}

std::vector<Ref<Collider>> PhysicsBody::TakeEnteredTriggers(const std::vector<PhysicsBody*>& triggers) {
    std::vector<Ref<Collider>> entered;
    std::vector<Ref<Collider>> inside;
    for (const PhysicsBody* trigger : triggers) {
        if (!Meets(*trigger) || !TouchedOnTheWay(*trigger))
            continue;
        // A trigger that the mover was inside at the end of the last call is not new, even if it
        // left and came back in between.
        if (std::ranges::find(m_InsideTriggers, trigger->m_Collider) == m_InsideTriggers.end())
            entered.push_back(trigger->m_Collider);
        // Only the present position counts here. A trigger that was crossed completely is reported
        // but not remembered, so crossing it again later reports it again.
        if (Overlaps(*trigger, {0, 0, 0}))
            inside.push_back(trigger->m_Collider);
    }
    m_InsideTriggers = std::move(inside);
    m_Travel.setZero();
    return entered;
}

btTransform PhysicsBody::PoseOfTransform() const {
    const Transform& transform = *m_Collider->GetTransform();
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.TransformPoint(m_Collider->Center())));
}

void PhysicsBody::UpdateShape() {
    const ColliderShape size = m_Collider->Shape();
    if (std::exchange(m_Size, size) == size)
        return;
    // The old shape is held until the function ends, because the body and Bullet's cached pairs
    // refer to it up to the lines below.
    const auto old = std::exchange(m_Shape, MakeShape(size));
    m_Body.setCollisionShape(m_Shape.get());
    if (m_Body.isInWorld()) {
        btDynamicsWorld& world = m_World.Bullet();
        world.getPairCache()->cleanProxyFromPairs(m_Body.getBroadphaseHandle(), world.getDispatcher());
    }
}

void PhysicsBody::Place(const btTransform& pose) {
    // Setting both drops any way still to go and leaves nothing to blend, so the jump shows no
    // in-between poses.
    m_Target = m_Previous = pose;
    m_Body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the change against this transform; left
    // behind, it would turn a jump into a huge speed.
    m_Body.setInterpolationWorldTransform(pose);
    m_Body.updateInertiaTensor();
    // The world does not refresh the bounds of inactive bodies by itself, so sweeps would look for
    // them in the old place.
    if (m_Body.isInWorld())
        m_World.Bullet().updateSingleAabb(&m_Body);
}

void PhysicsBody::ApplySettings(const BodySettings& settings) {
    btVector3 inertia;
    m_Shape->calculateLocalInertia(settings.Mass, inertia);
    m_Body.setMassProps(settings.Mass, inertia);
    m_Body.updateInertiaTensor();
    m_Body.setFriction(settings.Friction);
    m_Body.setDamping(settings.LinearDamping, settings.AngularDamping);
    m_Body.setLinearFactor(ToBullet(settings.FreeAxes));
    // The body then stays where the scene put it until something wakes it.
    if (settings.StartsAsleep)
        m_Body.setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::Join() {
    PhysicsBody* other = m_Joint->ConnectedBody() ? m_Joint->ConnectedBody()->Body() : nullptr;
    if (!other)
        return;

    // Bullet twists about a joint frame's x axis.
    const Quaternion xToY = AngleAxis(90, kForward);
    const btVector3 pivot = ToBullet(m_Collider->GetTransform()->Position());
    // The pivot is the object's origin, expressed in each body's own frame, whose origin is the
    // middle of its shape.
    const btTransform own(ToBullet(xToY), PoseOfTransform().invXform(pivot));
    // The rest rotation makes the pose at Awake the middle of the limits, however the limb is
    // posed when the joint is made.
    const btTransform others(ToBullet(m_Joint->RestRotation() * xToY), other->PoseOfTransform().invXform(pivot));

    auto constraint = std::make_unique<btConeTwistConstraint>(m_Body, other->m_Body, own, others);
    const float swing = glm::radians(m_Joint->SwingLimit());
    constraint->setLimit(swing, swing, glm::radians(m_Joint->TwistLimit()));
    // Passing true also makes Bullet list the constraint on both bodies, which the destructor
    // depends on to find it.
    m_World.Bullet().addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    m_Constraint = std::move(constraint);
}

void PhysicsBody::Unjoin() {
    m_World.Bullet().removeConstraint(m_Constraint.get());
    // With the pointer empty, BeforeStep will try to join again.
    m_Constraint.reset();
}

bool PhysicsBody::Meets(const PhysicsBody& other) const {
    // Both sides must agree, as in Bullet's own filter, which triggers never pass through. An
    // object on layer 3 has the layer bit 8.
    return (m_Layer & other.m_LayerMask) != 0 && (other.m_Layer & m_LayerMask) != 0;
}

bool PhysicsBody::Overlaps(const PhysicsBody& other, const btVector3& offset) const {
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = Shifted(m_Body.getWorldTransform(), offset);
    poses.m_transformB = other.m_Body.getWorldTransform();

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector closest;
    btGjkPairDetector(m_Shape.get(), other.m_Shape.get(), &simplex, &penetration)
        .getClosestPoints(poses, closest, nullptr);
    // The distance is negative for shapes that intersect and 0 for shapes that just touch; both
    // count.
    return closest.m_hasResult && closest.m_distance <= 0;
}

bool PhysicsBody::TouchedOnTheWay(const PhysicsBody& trigger) const {
    const auto reach = [](const ColliderShape& size) { return glm::length(size.HalfExtents) + size.Radius; };
    const float way = m_Travel.length();
    // A cheap test with bounding spheres: if the centers are further apart than the way and both
    // reaches together, no point of the way can have touched.
    if (glm::distance(Position(), trigger.Position()) > way + reach(m_Size) + reach(trigger.m_Size))
        return false;

    // Samples half a radius apart cover the way without a gap, however thin the trigger is.
    const int samples = std::max(CeilToInt(way / std::max(m_Size.Radius / 2, kSkinWidth)), 1);
    // Goes backwards from the present position, so a mover at rest is still tested once. Radius
    // 0.5 and a way of 1 give four samples, at 0, 0.25, 0.5 and 0.75 back.
    for (int i = 0; i < samples; ++i) {
        if (Overlaps(trigger, m_Travel * (-static_cast<float>(i) / samples)))
            return true;
    }
    return false;
}

} // namespace Engine
