/*
 * Registers the physics component types and hooks the simulation into the frame loop, whose
 * Physics phase advances the one global PhysicsWorld by the frame's time delta.
 */
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/modules.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallPhysics() {
    RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Rigidbody, CharacterJoint>();
    FrameLoop::Add(FramePhase::Physics, [] { Global<PhysicsWorld>().Advance(Time::Delta()); });
}

} // namespace Engine
