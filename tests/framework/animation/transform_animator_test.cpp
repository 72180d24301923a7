/*
 * Spawns animated objects from JSON and checks the transforms and log lines that the animator
 * leaves behind. The fixture gives its objects one start, position (7, 8, 9) and scale 3, so that
 * a coordinate the animation leaves alone can be told from one it sets. Some tests pin the
 * controller to a value and read the pose at once; the others let time pass with Step and RunFor.
 * Actions are observed through the "ProcessAction" lines they write to the info log.
 */
#include "engine/ui/image.h"
#include "framework/animation/animation_types.h"
#include "framework/animation/transform_animator/transform_animator_ultimate.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Engine;
using Orvalis::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;
using testing::ElementsAre;

namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is on the distance between the two points, not on each coordinate. It leaves
    // room for rounding in the interpolation.
    return glm::distance(arg, expected) < 0.01f;
}

class TransformAnimatorTest : public Testing::EngineTest {
protected:
    // The JSON names its components by type, so the types must be registered before the first
    // Spawn.
    TransformAnimatorTest() { Orvalis::Framework::Animation::RegisterAnimationTypes(); }

    // `fields` must not be empty, since a comma follows it, and `timing` must bring its own
    // leading comma. Linear easing makes the expected values plain fractions of their ranges.
    Ref<TransformAnimatorUltimate> Animate(const std::string& fields, const std::string& timing = "") {
        const auto object =
            Spawn(R"({"position": [7, 8, 9], "scale": 3, "components": {"TransformAnimatorUltimate": {)" + fields +
                  R"(, "GlobalTimeSettings": {"EaseFunction": "Linear")" + timing + "}}}}");
        return object->GetComponent<TransformAnimatorUltimate>();
    }

    /// The transform of an animator whose controller stands at `value`.
    Ref<Transform> PoseAt(float value, const std::string& fields) {
        return Animate(fields, fmt::format(R"(, "TDimension": {{"TRange": {}}})", value))->GetTransform();
    }
};

TEST_F(TransformAnimatorTest, MovesAlongEachShape) {
    // A Range of 2 runs from -2 to 1, so 0.5 gives -0.5; the X and Y modes keep the other
    // coordinate of the start but set z to 0. "Position" goes on past its end: at 1.5, x is 1 +
    // 1.5 * 2 = 4 and y is 1 + 1.5 * 4 = 7. The path is 3 + 1 = 4 long, so 0.875 lies 3.5 along
    // it, half-way up the second leg.
    const std::vector<std::tuple<std::string, float, Vector3>> cases = {
        {R"("Range": [2, 0])", 0, {-2, 0, 0}},
        {R"("Range": [2, 0])", 1, {1, 0, 0}},
        {R"("Range": [2, 2], "MoveMode": "X")", 0.5, {-0.5, 8, 0}},
        {R"("Range": [2, 2], "MoveMode": "Y")", 0.5, {7, -0.5, 0}},
        {R"("MoveMode": "Off")", 0.5, {7, 8, 9}},
        {R"("_Shape": "Circle", "Range": [2, 2], "StartPosition": [10, 0])", 0.25, {11, 0, 0}},
        {R"("_Shape": "Rectangle", "Range": [4, 2])", 0.25, {1, 1, 0}},
        {R"("_Shape": "RectangleUniform", "Range": [4, 2])", 0.25, {2, 1, 0}},
        {R"("_Shape": "Position", "_StartPosition": [1, 1], "_EndPosition": [3, 5])", 1.5, {4, 7, 0}},
        {R"("_Shape": "PositionByTransform", "StartTransform": ".", "EndTransform": ".")", 0.5, {7, 8, 0}},
        {R"("_Shape": "PositionByTransform", "StartTransform": ".")", 0.5, {0, 0, 0}},
        {R"("_Shape": "Path", "_PathEditor": {"Path": [[0, 0, 0], [3, 0, 0], [3, 1, 0]]})", 0.875, {3, 0.5, 0}},
    };
    for (const auto& [settings, value, expected] : cases) {
        const auto pose = PoseAt(value, R"("Position": true, "PositionSettings": {)" + settings + "}");
        EXPECT_THAT(pose->LocalPosition(), IsNear(expected)) << settings;
    }
}

TEST_F(TransformAnimatorTest, TurnsAndScales) {
    // The remainder brings the angle into the range from -180 to 180, so that 270 and -90 compare
    // as equal.
    const auto angleAt = [&](float value, const std::string& settings) {
        return std::remainder(PoseAt(value, R"("Rotation": true, "RotationSettings": )" + settings)->EulerAngles().z,
                              360.0f);
    };
    // A quarter of a turn is 90 degrees, and it counts as negative until ReverseRotation is
    // switched off.
    EXPECT_NEAR(angleAt(0.25, "{}"), -90, 0.01);
    EXPECT_NEAR(angleAt(0.25, R"({"ReverseRotation": false})"), 90, 0.01);
    EXPECT_NEAR(angleAt(1, R"({"AngleSettings": true, "AngleShift": 10})"), -80, 0.01);

    // At 0.5 the X range 1 to 2 gives 1.5 and the Y range 4 to 6 gives 5. An axis outside the mode
    // keeps the spawned scale of 3; z follows x in mode "x" and y in the last two. "Together" uses
    // neither of these ranges.
    const std::vector<std::pair<std::string, Vector3>> scales = {
        {"Together", Vector3(1.125)}, {"x", {1.5, 3, 1.5}}, {"y", {3, 5, 5}}, {"Separately", {1.5, 5, 5}}};
    for (const auto& [mode, expected] : scales) {
        const auto pose = PoseAt(0.5, R"("Scale": true, "ScaleSettings":
            {"ScaleRangeX": [1, 2], "ScaleRangeY": [4, 6], "_ScaleMode": ")" +
                                          mode + R"("})");
        EXPECT_THAT(pose->LocalScale(), IsNear(expected)) << mode;
    }
}

TEST_F(TransformAnimatorTest, FacesItsMotionOnceItHasMovedFarEnough) {
    // The motion leads straight up from where the object stands, so turning to face it changes
    // Right() from kRight to kUp.
    const auto transform = Animate(R"("Position": true, "PositionSettings": {"_Shape": "Position",
        "_StartPosition": [7, 8], "_EndPosition": [7, 9], "_RotationByDirection": true,
        "RotationSetting": {"FlipScaleY": true}})")
                               ->GetTransform();
    // The object has moved by now, but not yet far enough to turn.
    RunFor(0.3);
    EXPECT_THAT(transform->Right(), IsNear(kRight));
    RunFor(0.1);
    EXPECT_THAT(transform->Right(), IsNear(kUp));
    EXPECT_EQ(transform->LocalScale().y, -3);
}

TEST_F(TransformAnimatorTest, InOnPlayModeItRestsAtItsEndUntilPlayed) {
    const auto animator = Animate(R"("Scale": true, "ScaleSettings": {"ScaleRange": [1, 2]}, "Position": true,
        "PositionSettings": {"AdvancedTiming": true}, "Actions": [{"Event": "OnPlay", "ActionType": "Rotation"}])",
                                  R"(, "_PlayMode": "OnPlay")");
    const Transform& transform = *animator->GetTransform();
    Step();
    // The first frame shows the start of the scale range and the later ones rest at its end, while
    // x still has its spawned value of 7.
    EXPECT_EQ(transform.LocalScale().x, 1);
    RunFor(0.5);
    EXPECT_EQ(transform.LocalScale().x, 2);
    EXPECT_EQ(transform.LocalPosition().x, 7);

    animator->Play();
    Step(30);
    EXPECT_NEAR(transform.LocalScale().x, 1.5, 0.01);
    EXPECT_EQ(transform.LocalPosition().x, 0);
    // The single line belongs to the one Play call; the frames of rest before it ran no action.
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("ProcessAction: Rotation"));
}

TEST_F(TransformAnimatorTest, ActionsRunAtTheirEventsIfTheirPartIsOn) {
    Step();
    // With two loops after a first delay of 0.5 s, the end falls between the checks at 2.4 s and
    // 2.7 s. The Scale action belongs to a part that is off, and the last action names no event.
    const auto object = Spawn(R"({"rect": {}, "components": {"Image": {}, "TransformAnimatorUltimate": {
          "Rotation": true, "GlobalTimeSettings": {"Loops": 2, "FirstDelay": 0.5},
          "Actions": [
            {"Event": "End", "Target": "Rotation", "ActionType": "Play", "AnimatorsPlay": ["Next"]},
            {"Event": "End", "Target": "Rotation", "ActionType": "Renderer", "Active": false},
            {"Event": "Start", "Target": "Rotation", "ActionType": "Position", "Position": [1, 2]},
            {"Event": "Start", "Target": "Scale", "ActionType": "Scale"},
            {"Event": "StartDelayFirstTime", "Target": "Rotation", "ActionType": "Stop"},
            {"Target": "Rotation", "ActionType": "ResetAllTimersChildren", "AnimatorsToReset": "Next"}]}},
        "children": {"Next": {"rect": {}, "components": {"Image": {}, "TransformAnimatorUltimate":
          {"Scale": true, "GlobalTimeSettings": {"_PlayMode": "OnPlay"}}}}}})");
    const auto next = object->GetTransform()->Child(0);
    RunFor(2.4);
    // "Next" still rests at its end scale, because the End action has not played it yet.
    EXPECT_EQ(next->LocalScale().x, 1.25);
    RunFor(0.3);
    EXPECT_LT(next->LocalScale().x, 1.1);
    EXPECT_THAT(object->GetTransform()->LocalPosition(), IsNear(Vector3(1, 2, 0)));
    EXPECT_FALSE(object->GetComponent<Image>()->IsEnabled());
    EXPECT_TRUE(next->GetComponent<Image>()->IsEnabled());
    // Position appears twice, once for the start of each loop. The two End actions are logged in
    // the reverse of their listed order.
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre("ProcessAction: ResetAllTimersChildren", "ProcessAction: Stop", "ProcessAction: Position",
                            "ProcessAction: Position", "ProcessAction: Renderer", "ProcessAction: Play"));
}

TEST_F(TransformAnimatorTest, AnActionThatRestartsItsOwnAnimatorRunsOnce) {
    // The "." aims the action at the animator that carries it. If the restart ran the action
    // again, the two would repeat without end. No frame is stepped, so the line is logged during
    // the spawn.
    Animate(R"("Position": true, "Actions": [{"ActionType": "ResetAllTimersChildren", "AnimatorsToReset": "."}])");
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("ProcessAction: ResetAllTimersChildren"));
}

TEST_F(TransformAnimatorTest, ADestroyedTargetDoesNotHoldUpOtherAnimators) {
    const auto orphan = Animate(R"("Scale": true)");
    const auto other = Animate(R"("Scale": true)");
    // The target is swapped for a separate object, so that it can be destroyed while its animator
    // lives on.
    orphan->Target = GameObject::Create("Target")->GetTransform();
    DestroyImmediate(orphan->Target->GetGameObject());
    RunFor(0.5);
    EXPECT_NEAR(other->Target->LocalScale().x, 1.125, 0.01);
}

} // namespace
