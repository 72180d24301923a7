/*
 * Checks rotations, rounding, curves and random ranges against values worked out by hand, with
 * weight on edge cases such as looking straight up, zero vectors, halves and NaN.
 */
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace Engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(MathTest, RotationsAreLeftHandedAndSurviveTheRoundTrip) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    // Angles come back as 0 to 360, so 350 must not return as -10. At a pitch of 90, yaw and roll
    // turn about the same axis, and the test expects the whole turn to be given to yaw.
    for (const Vector3& angles : {Vector3(10, 200, 350), Vector3(300, 0, 45), Vector3(90, 30, 0)})
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    for (const Vector3& direction : {kRight, kUp, -kUp, -kForward, Vector3(1, 2, 3)})
        ExpectNear(LookRotation(direction) * kForward, Normalized(direction));
}

TEST(MathTest, VectorSlerpTurnsAndScalesAndStaysLevel) {
    // Length is blended apart from direction: halfway between 1 and 3 it is 2.
    ExpectNear(Slerp(kForward, kRight * 3.0f, 0.5f), Normalized(Vector3(1, 0, 1)) * 2.0f);
    ExpectNear(Slerp(Vector3(0), kRight, 0.5f), kRight * 0.5f);
    // Between opposite vectors the turn may go left or right, and abs accepts both, but it may not
    // go over the top.
    ExpectNear(glm::abs(Slerp(kForward, -kForward, 0.5f)), kRight);
}

TEST(MathTest, RoundingGoesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(CurveTest, PassesThroughItsPointsWithoutOvershooting) {
    EXPECT_NEAR(Curve::Through({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f, 1e-6f);

    const Curve curve = Curve::Through({{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    // 0.5 with a tolerance of 0.5001 is the range 0 to 1 of the points. The steps run from -0.1 to
    // 1.09, so they also go past both ends.
    for (int step = -10; step < 110; ++step)
        EXPECT_NEAR(curve.Evaluate(static_cast<float>(step) / 100), 0.5f, 0.5001f);
}

TEST(RandomTest, WholeRangeExcludesItsUpperEnd) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-1, 3));
    // Comparing the whole set checks two things: 3 must not turn up, and each of the other four
    // must come up within 200 draws.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

} // namespace
