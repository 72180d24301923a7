/*
 * Checks movers, triggers, rigid bodies and joints in small scenes built from JSON. The fixture
 * sets up ground with its top at height 0, movers whose position is at their feet, and unit
 * bricks, so the expected heights and distances can be reckoned from those sizes. A mover goes its
 * way within the call to Move, while bodies move and trigger entries are read after a Step. Some
 * tests run at several frame rates or in slow motion, since the result may not hang on the length
 * of a frame.
 */
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// On a trigger's object it gathers what enters; on a mover it gathers what the mover runs into.
class Probe final : public Component, public ITriggerListener, public IControllerHitListener {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override { Entered.push_back(other); }
    void OnControllerColliderHit(const ControllerHit& hit) override { Hits.push_back(hit); }

    std::vector<Ref<Collider>> Entered;
    std::vector<ControllerHit> Hits;
};

Vector3 PositionOf(const Ref<Component>& component) {
    return component->GetTransform()->Position();
}

class PhysicsTest : public Testing::EngineTest {
protected:
    Ref<Transform> SpawnGround(float z = 0) {
        // The box is centred half a unit down, so its top stays at height 0 whatever the scale. It
        // reaches 20 to each side in x and 100 each way in z.
        const auto ground = Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0]}}})")->GetTransform();
        ground->SetPosition({0, 0, z});
        ground->SetLocalScale({40, 1, 200});
        Step();
        return ground;
    }

    Ref<CharacterController> SpawnMover(const Vector3& position = {0, 0, 0}) {
        // The capsule is 1.7 high and centred at 0.85, which puts its foot at the object's
        // position. Layer 8 is the one that a box further down ignores.
        const auto mover = Spawn(R"({"layer": 8, "components": {
            "CharacterController": {"radius": 0.35, "height": 1.7, "center": [0, 0.85, 0]}}})");
        mover->GetTransform()->SetPosition(position);
        return mover->GetComponent<CharacterController>();
    }

    Ref<Rigidbody> SpawnBrick(const Vector3& position, const std::string& settings = "{}") {
        const auto brick =
            Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{}}, "Rigidbody": {}}}}})", settings));
        brick->GetTransform()->SetPosition(position);
        return brick->GetComponent<Rigidbody>();
    }

    /// A torso with a two-piece limb, switched on limb first and blown away.
    std::vector<Ref<Rigidbody>> LaunchRagdoll() {
        // ".." joins a limb to its parent, so including the asset once within the other makes a
        // chain: Shin to Thigh and Thigh to torso.
        AddAsset("Limb", R"({"position": [0, -0.5, 0], "components": {
            "CapsuleCollider": {"enabled": false, "radius": 0.12, "height": 0.5, "center": [0, -0.25, 0]},
            "Rigidbody": {"isKinematic": true}, "CharacterJoint": {"connectedBody": "..", "swingLimit": 40}}})");
        const auto torso = Spawn(R"({"position": [0, 1.6, 0], "scale": 1.2, "components": {
            "SphereCollider": {"enabled": false, "radius": 0.4}, "Rigidbody": {"isKinematic": true, "mass": 3}},
            "children": {"Thigh": {"include": "Limb", "children": {"Shin": {"include": "Limb"}}}}})");
        const auto bodies = torso->GetComponentsInChildren<Rigidbody>();
        // Goes from the shin up, so each limb is let loose while its parent is still kinematic.
        // SetKinematic(false) has to come before the explosion, which does not move a kinematic
        // body. The blast at z -0.5 throws the doll towards +z.
        for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
            (*body)->GetComponent<Collider>()->SetEnabled(true);
            (*body)->SetKinematic(false);
            (*body)->AddExplosionForce(15, {0.2f, 0, -0.5f}, 5, 0.5f);
        }
        return bodies;
    }
};

TEST_F(PhysicsTest, AMoverRunsLevelAndUnbrakedAcrossASeamAtAnyFrameRate) {
    SpawnGround(100);
    // The two boxes cover z from 0 to 200 and from 200 to 400, so the seam lies at 200, on the way
    // from 150 to 250.
    SpawnGround(300);
    for (const int rate : {15, 60, 240}) {
        const auto mover = SpawnMover({0, 0, 150});
        const float dt = 1.0f / rate;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            // Ten seconds of these moves add up to 10 sideways and 100 ahead at any rate. The
            // small downward part keeps the mover pressed on the ground, where an edge at the seam
            // could catch it.
            mover->Move({dt, -10 * dt * dt, 10 * dt});
            ASSERT_NEAR(PositionOf(mover).y, 0, 0.005) << rate;
        }
        EXPECT_NEAR(PositionOf(mover).z, 250, 0.05) << rate;
        EXPECT_NEAR(PositionOf(mover).x, 10, 0.01) << rate;
        DestroyImmediate(mover->GetGameObject());
    }
}

TEST_F(PhysicsTest, AMoverIsGroundedOnlyOnTheGroundAndStaysPutWhileDisabled) {
    SpawnGround();
    const auto mover = SpawnMover({0, 3, 0});
    // Ends at height 2, still in the air. The next move asks for 50 down and is stopped at 0.
    mover->Move({0, -1, 0});
    EXPECT_FALSE(mover->IsGrounded());
    mover->Move({0, -50, 0});
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(PositionOf(mover).y, 0, 0.005);

    mover->SetEnabled(false);
    mover->Move({1, 0, 0});
    EXPECT_NEAR(PositionOf(mover).x, 0, 1e-6);
}

TEST_F(PhysicsTest, AMoverSlidesAlongAWallAndReportsItButPassesAnIgnoredLayer) {
    Spawn(R"({"position": [0, 1, 1], "components": {"BoxCollider": {"size": [20, 2, 0.2], "ignoredLayers": [8]}}})");
    const auto wall = Spawn(R"({"position": [0, 1, 3], "components": {"BoxCollider": {"size": [20, 2, 1]}}})");
    const auto mover = SpawnMover();
    const auto probe = mover->GetGameObject()->AddComponent<Probe>();

    mover->Move({4, 0, 8});

    // The wall's near face is at 3 - 0.5 = 2.5, and the mover stops its radius short of that, at
    // 2.15, but keeps all 4 units of its sideways motion. The box at z 1 would have stopped it
    // sooner if it did not ignore layer 8.
    EXPECT_NEAR(PositionOf(mover).x, 4, 0.02);
    EXPECT_NEAR(PositionOf(mover).z, 2.5 - 0.35, 0.02);
    ASSERT_EQ(probe->Hits.size(), 1u);
    EXPECT_EQ(probe->Hits[0].Other, wall->GetComponent<Collider>());
    EXPECT_NEAR(probe->Hits[0].Normal.z, -1, 0.01);
}

TEST_F(PhysicsTest, OverlappingMoversCanPartButNotCloseIn) {
    const auto mover = SpawnMover();
    // Two radii of 0.35 need 0.7 between the centres, so at 0.3 the movers overlap from the start.
    // The one that moves must be held when going closer but not be stuck when backing out.
    SpawnMover({0, 0, 0.3f});
    Step();
    mover->Move({0, 0, 1});
    EXPECT_NEAR(PositionOf(mover).z, 0, 0.01);
    mover->Move({0, 0, -1});
    EXPECT_NEAR(PositionOf(mover).z, -1, 0.01);
}

TEST_F(PhysicsTest, ATriggerFiresOncePerEntryHoweverFastTheMoverIs) {
    const auto zone = Spawn(R"({"position": [0, 1, 5], "components": {
        "BoxCollider": {"isTrigger": true, "size": [2, 2, 0.1]}}})");
    const auto probe = zone->AddComponent<Probe>();
    const auto mover = SpawnMover();
    const auto entriesAfter = [&](const Vector3& motion) {
        mover->Move(motion);
        Step();
        // exchange empties the list, so each count holds the entries of one move alone.
        return std::exchange(probe->Entered, {}).size();
    };

    EXPECT_EQ(entriesAfter({0, 0, 10}), 1u) << "right through";
    EXPECT_EQ(entriesAfter({0, 0, -5}), 1u) << "into it";
    EXPECT_EQ(entriesAfter({0.1f, 0, 0}), 0u) << "within it";
    EXPECT_EQ(entriesAfter({1.4f, 0, -5}), 0u) << "out of it";
    // The zone ends at x 1. From x 1.5 the mover's radius of 0.35 reaches to 1.15, so this run
    // goes past without touching.
    EXPECT_EQ(entriesAfter({0, 0, 10}), 0u) << "past it";
    // A straight line from (1.5, 0, 10) to here would cross the zone, but setting a position is a
    // jump, with no path to sweep.
    mover->GetTransform()->SetPosition({-1.5f, 0, 0});
    EXPECT_EQ(entriesAfter({0, 0, 0}), 0u) << "a jump over it";
    zone->GetTransform()->SetPosition({-1.5f, 1, 0});
    EXPECT_EQ(entriesAfter({0, 0, 0}), 1u) << "the trigger came to the mover";
}

TEST_F(PhysicsTest, ABodyFallsSmoothlyInSlowMotionAndComesToRest) {
    SpawnGround();
    const auto brick = SpawnBrick({0, 3, 0});
    Step(5);
    Time::SetScale(0.1f);
    // At a tenth of the speed a frame covers very little game time, yet the height must drop in
    // each one. Motion shown only in whole physics steps would stand still in some frames.
    for (int frame = 0; frame < 30; ++frame) {
        const float before = PositionOf(brick).y;
        Step();
        ASSERT_LT(PositionOf(brick).y, before) << frame;
    }
    Time::SetScale(1);
    RunFor(4);
    // The brick rests with its centre half its height above the ground, and its velocity must then
    // be exactly 0, not just small.
    EXPECT_NEAR(PositionOf(brick).y, 0.5, 0.02);
    EXPECT_EQ(brick->Velocity(), Vector3(0));
}

TEST_F(PhysicsTest, AFastKinematicBodyBurstsASleepingStackAtFifteenFramesASecond) {
    SpawnGround();
    const auto hit = SpawnBrick({0, 0.5f, 20}, R"({"startsAsleep": true})");
    const auto untouched = SpawnBrick({5, 4, 20}, R"({"startsAsleep": true})");
    const auto ram = SpawnBrick({0, 0.6f, 0}, R"({"isKinematic": true})");
    for (int frame = 0; frame < 10; ++frame) {
        Step(1, 1.0 / 15);
        // At 3.1 a frame the ram stands at 18.6 and then at 21.7, on either side of the brick at
        // 20 and touching it at neither place. The path between has to count as well.
        ram->GetTransform()->SetPosition(PositionOf(ram) + kForward * 3.1f);
    }
    EXPECT_GT(glm::distance(PositionOf(hit), Vector3(0, 0.5f, 20)), 2);
    // This brick hangs at height 4 with nothing under it: while it sleeps it must not even fall.
    EXPECT_EQ(PositionOf(untouched), Vector3(5, 4, 20));
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistanceAndRespectsFrozenAxes) {
    const auto velocityAt = [&](const Vector3& position, float upward, const std::string& settings = "{}") {
        // The velocity is read with no Step between, so the explosion has to change it at once.
        const auto brick = SpawnBrick(position, settings);
        brick->AddExplosionForce(20, {0, 0, 0}, 4, upward);
        return brick->Velocity();
    };
    // At distance 1 of a radius of 4 the speed is 20 * (1 - 1/4) = 15, whatever the mass.
    EXPECT_EQ(velocityAt({0, 0, 1}, 0, R"({"mass": 50})"), Vector3(0, 0, 15));
    // Half the radius leaves a speed of 10. The upward 2 turns the push as if the blast came from
    // 2 lower, along (0, 2, 2), so y gets 10 / sqrt(2). The fading still goes by the true
    // distance.
    EXPECT_NEAR(velocityAt({0, 0, 2}, 2).y, 10 / std::sqrt(2), 1e-4);
    EXPECT_EQ(velocityAt({0, 0, 5}, 0), Vector3(0));
    EXPECT_EQ(velocityAt({1, 0, 0}, 0, R"({"freeAxes": [0, 1, 1]})"), Vector3(0));
    EXPECT_EQ(velocityAt({0, 0, 1}, 0, R"({"isKinematic": true})"), Vector3(0));
}

TEST_F(PhysicsTest, ARagdollHoldsTogetherAndLandsAlikeEveryTime) {
    std::vector<Vector3> landings;
    for (int run = 0; run < 2; ++run) {
        SpawnGround();
        const auto bodies = LaunchRagdoll();
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            // Each limb hangs 0.5 below its parent; a larger drift would mean that its joint is
            // coming apart.
            for (const int limb : {1, 2})
                ASSERT_LT(glm::distance(bodies[limb]->GetTransform()->LocalPosition(), {0, -0.5f, 0}), 0.15) << frame;
        }
        // 0.9 radians are about 52 degrees, which leaves some room above the swing limit of 40.
        EXPECT_GT(glm::dot(bodies[1]->GetTransform()->Up(), bodies[0]->GetTransform()->Up()), std::cos(0.9));
        EXPECT_GT(PositionOf(bodies[0]).z, 3);
        // The torso's sphere of radius 0.4 is scaled by 1.2, so it lies with its centre at 0.48.
        EXPECT_NEAR(PositionOf(bodies[0]).y, 0.48, 0.1);
        landings.push_back(PositionOf(bodies[0]));

        bodies[0]->SetKinematic(true);
        Step();
        Shutdown();
        Launch();
    }
    // Compared without a tolerance: after a full shutdown and launch, the same calls must lead to
    // the same numbers.
    EXPECT_EQ(landings[0], landings[1]);
}

} // namespace
