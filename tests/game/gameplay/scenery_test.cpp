/*
 * Builds roads, walls, props and moving traps from scene text and checks where their parts come to
 * stand. Bare Lamp and Tree assets registered by the fixture serve as props and bricks, so results
 * can be recognised by name. Layout tests compare exact positions, while tests of random choices
 * repeat the draw and look at the set of outcomes. Settings that would keep a generator from
 * advancing must already fail on loading.
 */
#include "engine/assets/assets.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "game/game_types.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "game/gameplay/scenery/road_generator.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace Gameplay;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

namespace {

class SceneryTest : public Testing::EngineTest {
protected:
    SceneryTest() {
        Orvalis::Game::RegisterGameTypes();
        AddAsset("Lamp", "{}");
        AddAsset("Tree", "{}");
    }

    Ref<RoadGenerator> SpawnRoad(const std::string& scenery) {
        // The text passes through fmt::format, so literal braces are doubled and the single pair
        // inside m_Scenery takes the prop list.
        constexpr auto kRoad = R"({{"children": {{"Surface": {{"position": [0, -0.5, 0]}}}}, "components": {{
            "RoadGeneratorAdvanced": {{"m_ScaleTransform": "Surface", "m_SafeZone": 10, "m_SceneryYPosition": -1,
                                      "m_Scenery": [{}]}}}}}})";
        return Spawn(fmt::format(kRoad, scenery))->GetComponent<RoadGenerator>();
    }
};

TEST_F(SceneryTest, ARoadStretchesAndReplacesItsPropsAtEverySetUp) {
    const auto road = SpawnRoad(R"({"Prefab": "@Lamp", "Width": 2, "SafeZoneRadius": 5})");
    road->SetupPositionAndSize({0, 0, 0}, {16, 1, 400});
    // The second set-up has to remove the props of the longer first road, or the child count below
    // would be too high.
    road->SetupPositionAndSize({0, 0, 50}, {8, 1, 200});

    const auto children = road->GetTransform()->Children();
    // Rows are 10 apart, twice the radius of 5, and must end before 190, the length of 200 less
    // the safe zone of 10. That gives z = 5, 15, ... 185, which is 19 rows of two, plus the
    // surface as child 0.
    ASSERT_EQ(children.size(), 1u + 2 * 19);
    EXPECT_EQ(children[0]->Position(), Vector3(0, -0.5f, 150));
    EXPECT_EQ(children[0]->LocalScale(), Vector3(8, 1, 200));
    EXPECT_EQ(children[1]->Position(), Vector3(-5.5f, -1, 5));
    EXPECT_EQ(children.back()->Position(), Vector3(5.5f, -1, 185));
}

TEST_F(SceneryTest, OnlyASymmetricPropOnTheLeftFixesItsPartner) {
    const auto road = SpawnRoad(R"({"Prefab": "@Lamp", "IsSymmetric": true, "SafeZoneRadius": 1},
                                   {"Prefab": "@Tree", "SafeZoneRadius": 1})");
    road->SetupPositionAndSize({0, 0, 0}, {8, 1, 200});

    std::set<std::string> pairs;
    const auto children = road->GetTransform()->Children();
    // Child 0 is the surface; after it the props follow in pairs, left before right.
    for (std::size_t i = 1; i < children.size(); i += 2)
        pairs.insert(children[i]->Name() + children[i + 1]->Name());
    // A lamp on the left forces a lamp on the right. A tree on the left leaves the right side to
    // its own draw, so LampTree is the one pair that can't occur.
    EXPECT_THAT(pairs, ElementsAre("LampLamp", "TreeLamp", "TreeTree"));
}

TEST_F(SceneryTest, SettingsThatWouldNeverAdvanceAreAssetErrors) {
    EXPECT_THAT([&] { SpawnRoad(""); }, ThrowsMessage<std::exception>(HasSubstr("m_Scenery")));
    EXPECT_THAT([&] { SpawnRoad(R"({"Prefab": "@Lamp"})"); },
                ThrowsMessage<std::exception>(HasSubstr("SafeZoneRadius")));

    // Each range or depth here allows a step of zero or less, with which placing one object after
    // another might never reach the end. The asset is named after its field, so each case loads an
    // asset of its own.
    for (const auto& [type, field, value] : {std::tuple{"LevelSettings", "SpaceSegmentLengthFromTo", "[0, 0]"},
                                             {"LevelSettings", "EnemySpacingFromTo", "[-9, 1]"},
                                             {"GameplayObjectSettings", "Depth", "-9"}}) {
        AddAsset(field,
                 fmt::format(R"({{"type": "{}", "ID": "Stuck----------------A", "{}": {}}})", type, field, value));
        EXPECT_THAT([&] { Assets::Load(field); },
                    ThrowsMessage<std::exception>(HasSubstr(fmt::format("{} must", field))));
    }
}

TEST_F(SceneryTest, AWallIsLaidInARunningBondAboutItsMiddle) {
    const auto wall = Spawn(R"({"children": {"Holder": {}}, "components": {"BreakableWallBuilder": {
        "m_LongBrick": {"m_Brick": "@Tree", "m_Size": 6}, "m_ShortBrick": {"m_Brick": "@Lamp", "m_Size": 3},
        "m_WallHolder": "Holder", "m_Width": 5, "m_Height": 2}}})");
    const auto holder = wall->GetTransform()->Child(0);

    std::vector<std::string> bricks;
    for (const auto& brick : holder->Children()) {
        const Vector3 at = brick->Position();
        bricks.push_back(fmt::format("{} {} {}", brick->Name() == "Tree" ? "long" : "short", at.x, at.y));
    }
    // A brick advances the row by half its m_Size, 3 for a long one and 1.5 for a short one. The
    // width of 5 counts short bricks, so a row is 7.5 long and starts at -3.75. Starting the
    // second row with the short brick moves its joints to -2.25 and 0.75, between those below at
    // -0.75 and 2.25.
    EXPECT_THAT(bricks, ElementsAre("long -3.75 0", "long -0.75 0", "short 2.25 0", //
                                    "short -3.75 1.5", "long -2.25 1.5", "long 0.75 1.5"));

    wall->GetComponent<BreakableWallBuilder>()->ClearWall();
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(SceneryTest, TheGamesWallStandsUntilItIsHitAndThenClearsItselfAway) {
    Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [8, 1, 100]}}})");
    const auto wall =
        Spawn(R"({"include": "Templates/Objects/BrickWall", "components": {"WallBurstEffect": {"m_Sound": null}}})");
    const auto bricks = wall->GetComponentsInChildren<Rigidbody>();
    const Vector3 top = bricks.back()->GetTransform()->Position();
    RunFor(3);
    // Exact equality means that the bricks may not even settle by a fraction before something hits
    // them.
    EXPECT_EQ(bricks.back()->GetTransform()->Position(), top);

    bricks[bricks.size() / 2]->SetVelocity({0, 0, 20});
    RunFor(1);
    // One second after the hit the bricks must still exist, since the top one is read here; a
    // second later they must all be gone.
    EXPECT_GT(glm::distance(bricks.back()->GetTransform()->Position(), top), 2);
    RunFor(1);
    EXPECT_THAT(wall->GetComponentsInChildren<Rigidbody>(), IsEmpty());
}

TEST_F(SceneryTest, PropsDrawTheirColoursAndAnglesOnEveryActivation) {
    for (const bool oneColor : {true, false}) {
        const auto prop = Spawn(fmt::format(R"({{"rotation": [10, 0, 0], "components": {{
            "MeshRenderer": {{}}, "MeshRenderer#2": {{}},
            "RandomColorSelector": {{"m_Variations": ["@Materials/Lit", "@Materials/LitTransparent"],
                                    "m_Target": [".", ".:MeshRenderer#2"], "m_UseOneColor": {}}},
            "RandomTransformUtility": {{"m_RotateOnEnable": true, "m_Y": true, "m_LimitY": [20, 40]}}}}}})",
                                            oneColor));
        const auto renderers = prop->GetComponents<MeshRenderer>();
        bool alwaysAlike = true;
        std::set<float> yaws;
        for (int i = 0; i < 20; ++i) {
            prop->SetActive(false);
            prop->SetActive(true);
            // One difference in twenty draws is enough to clear the flag, which is what
            // independent colours should produce.
            alwaysAlike &= renderers[0]->SharedMaterial() == renderers[1]->SharedMaterial();
            yaws.insert(prop->GetTransform()->LocalEulerAngles().y);
        }
        EXPECT_EQ(alwaysAlike, oneColor);
        // A distance of at most 10 from 30 is the range of 20 to 40 set by m_LimitY. The tilt of
        // 10 about x has to survive, as only m_Y is turned on.
        EXPECT_THAT(yaws, AllOf(SizeIs(Gt(10)), Each(FloatNear(30, 10))));
        EXPECT_NEAR(prop->GetTransform()->LocalEulerAngles().x, 10, 0.01);
    }
}

TEST_F(SceneryTest, ASpinAboutXGoesRightRound) {
    const auto wheel = Spawn(R"({"components": {"SimpleRotator": {"m_Target": ".", "m_X": true, "m_Speed": 180}}})");
    // 180 degrees per second for 60 frames is half a turn, leaving the up vector pointing down.
    // Euler angles about x fold back beyond 90 degrees, so a spin that read its angle back from
    // them would get stuck there.
    Step(60);
    EXPECT_NEAR(wheel->GetTransform()->Up().y, -1, 0.001);
}

TEST_F(SceneryTest, ASweeperTurnsAtBothEndsOnlyIfItHasATolerance) {
    for (const float tolerance : {0.01f, 0.0f}) {
        const auto trap = Spawn(fmt::format(R"({{"components": {{"TrapAnimator": {{
            "m_Trap": ".", "m_Range": [-2, 2], "m_SpeedMinMax": [4, 4], "m_Tolerance": {}}}}}}})",
                                            tolerance));
        RunFor(1.1);
        std::set<float> places;
        // At 4 units per second one crossing of the range takes a second. After 1.1 seconds the
        // trap has reached the right end, and 130 frames cover the way there and back.
        for (int frame = 0; frame < 130; ++frame) {
            Step();
            places.insert(trap->GetTransform()->Position().x);
        }
        // The set is sorted, so its ends are the extreme places. With a tolerance of 0 the trap
        // stays at 2, and both ends are the same.
        EXPECT_NEAR(*places.begin(), tolerance > 0 ? -2 : 2, 0.011);
        EXPECT_NEAR(*places.rbegin(), 2, 0.011);
    }
}

} // namespace
