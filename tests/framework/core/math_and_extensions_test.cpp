/*
 * Checks weighted picks, list and range helpers, positions along shapes, readable durations,
 * stored ticks and rectangle layout against worked values. FixedRandom replaces the random source
 * where a test must choose the draw itself, and ExpectNear allows a small distance for positions
 * computed in floats.
 */
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/extensions/math_extensions.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/math/math_helper.h"
#include "framework/core/math/weight_randomizer.h"
#include "framework/core/time/serializable_time.h"
#include "framework/core/time/time_extension.h"
#include "support/engine_test.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using testing::ElementsAre;

namespace {

using MathAndExtensions = Testing::EngineTest;

struct Item : IRandomWeightItem {
    // Left implicit so that a braced list of numbers, such as {1, 0, -5, 3}, can build a list of
    // items.
    Item(int weight) : Value(weight) {}
    int Weight() const override { return Value; }
    int Value;
};

struct FixedRandom : IRandom {
    explicit FixedRandom(int value) : Value(value) {}
    // Ignores the bounds, so a test must pick a value that is valid for the range being asked for.
    int Range(int, int) override { return Value; }
    int Value;
};

template <class Vector>
void ExpectNear(const Vector& actual, const Vector& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y;
}

TEST_F(MathAndExtensions, EachItemOwnsAsManyDrawsAsItWeighs) {
    const WeightTable table = GetCumulativeWeights<Item>({1, 0, -5, 3});
    // The negative weight counts as 0, giving 1 + 0 + 0 + 3 = 4. Draw 0 belongs to the first item
    // and draws 1 to 3 to the last.
    ASSERT_EQ(table.Sum(), 4);
    for (int draw = 0; draw < 4; ++draw) {
        FixedRandom random(draw);
        EXPECT_EQ(table.SelectWeightRandom(&random), draw == 0 ? 0u : 3u);
    }

    std::vector<Item> items{0, 0};
    WeightRandomizer randomizer(items);
    // With a total weight of 0 there is nothing to pick, and the result is null.
    EXPECT_EQ(randomizer.SelectRandom(), nullptr);
    items[1].Value = 2;
    randomizer.InitRandomizer();
    // The pick points into the caller's own vector, so that vector must outlive the randomizer's
    // results and not reallocate.
    EXPECT_EQ(randomizer.SelectRandom(), &items[1]);
}

TEST_F(MathAndExtensions, EqualSeedsPickAlike) {
    const std::vector<Item> items{1, 2, 3, 4};
    WeightRandomizer first(items, 42);
    WeightRandomizer second(items, 42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(first.SelectRandom(), second.SelectRandom());
}

TEST_F(MathAndExtensions, PicksAndRanges) {
    std::vector list{7, 8, 7};
    FixedRandom last(2);
    EXPECT_EQ(Extensions::ListExtensions::PickRandom(list, &last), 7);
    // Index 2 picks the last 7, but the removal takes the first equal element. Otherwise 7, 8
    // would be left.
    EXPECT_THAT(list, ElementsAre(8, 7));
    // An empty list gives the type's default value.
    EXPECT_EQ(Extensions::ListExtensions::SelectRandom(std::vector<int>{}), 0);

    std::set<float> rolls;
    for (int i = 0; i < 200; ++i)
        rolls.insert(Utils::ExtensionsUtils::RandomBetween(Vector2Int(1, 3)));
    // Both ends can be rolled. With 200 rolls, missing one of three evenly likely values is
    // practically impossible.
    EXPECT_THAT(rolls, ElementsAre(1, 2, 3));

    // With crossed bounds the lower one wins, and NaN also ends at the lower bound.
    EXPECT_EQ(MathExtensions::Clamp(5, 10, 1), 10);
    EXPECT_EQ(MathExtensions::Clamp(std::nanf(""), 1.0f, 2.0f), 1);
}

TEST(MathHelper, PlacesAlongShapes) {
    using namespace MathHelper;
    EXPECT_EQ(Modulo(5, 2), 1);
    // A non-zero multiple gives the divisor and not 0, so a full turn stays at the end of a path
    // instead of jumping to its start.
    EXPECT_EQ(Modulo(4, 2), 2);
    EXPECT_EQ(Modulo(0, 2), 0);

    // The perimeter is 6 and is walked from the top left corner, first to the right. 0.25 is 1.5
    // along the top, 0.4 is 2.4 and so 0.4 down the right side, and 1.75 drops the whole turn and
    // is 4.5, on the bottom at x = 0.5.
    ExpectNear(GetRectPosition(2, 1, 0.25f), {1.5f, 0});
    ExpectNear(GetRectPosition(2, 1, 0.4f), {2, -0.4f});
    ExpectNear(GetRectPosition(2, 1, 1.75f), {0.5f, -1});
    // Here each side takes a quarter of the range whatever its length: 0.5 ends the second side,
    // and 0.875 is halfway up the fourth.
    ExpectNear(GetRectPositionUniform(2, 1, 0.5f), {2, -1});
    ExpectNear(GetRectPositionUniform(2, 1, 0.875f), {0, -0.5f});
    ExpectNear(GetCirclePosition(1, 1, 0), {0, 1});

    // The repeated point makes a segment of length 0, which must not cause a division by zero. The
    // total length is 2, so 0.75 is 1.5 along. 1.25 runs 0.5 past the end, or, when looped, wraps
    // to 0.25.
    const Vector3 path[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    ExpectNear(GetLinePosition(path, 0, false), {0, 0, 0});
    ExpectNear(GetLinePosition(path, 0.75f, false), {1, 0.5f, 0});
    ExpectNear(GetLinePosition(path, 1.25f, false), {1, 1.5f, 0});
    ExpectNear(GetLinePosition(path, 1.25f, true), {0.5f, 0, 0});
    // The direction is already at 45 degrees, and the offset adds 45, so right turns to up.
    ExpectNear(RotationFromVectors({1, 1}, {2, 2}, 45) * kRight, kUp);
}

TEST(TimeExtension, ReadableTextsLeaveOutEmptyParts) {
    // 183845 is 2 days (172800), 3 hours (10800), 4 minutes (240) and 5 seconds. Fractions are cut
    // off, a zero total still shows "0s", and a negative span carries its sign in each part.
    const std::pair<double, const char*> cases[] = {{183845, "2d : 3h : 4m : 5s"},
                                                    {10805, "3h : 5s"},
                                                    {600, "10m"},
                                                    {86700, "1d : 5m"},
                                                    {0.5, "0s"},
                                                    {59.9, "59s"},
                                                    {-90, "-1m : -30s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Packages::Quenwick::Core::TimeExtension::ToReadableString(TimeSpan::FromSeconds(seconds)), text);
}

TEST(SerializableTime, IsStoredAsExactTicks) {
    // Near 6.4e17 neighbouring doubles are 128 apart, so the final 1 survives only if the number
    // is read and written as an integer.
    const std::string stored = R"({"_ticks":638772156000000001})";
    Serialization::SerializableDateTime date;
    FromJson(stored, date);
    EXPECT_EQ(date.GetDateTime(), DateTime(2025, 3, 10, 15) + TimeSpan(1));
    EXPECT_EQ(ToJson(date), stored);
    EXPECT_EQ(ToJson(Serialization::SerializableTimeSpan(TimeSpan::FromSeconds(-1))), R"({"_ticks":-10000000})");
}

TEST_F(MathAndExtensions, RectanglesAreStretchedInsetAndAnchored) {
    using namespace Extensions::RectTransformExtensions;
    const auto parent = GameObject::CreateRect("Parent")->GetRectTransform();
    const auto rect = GameObject::CreateRect("Child")->GetRectTransform();
    parent->SetSizeDelta({200, 100});

    SetAndStretchToParentSize(rect, parent);
    SetLeft(rect, 10);
    SetRight(rect, 20);
    SetTop(rect, 30);
    SetBottom(rect, 40);
    // The parent spans -100 to 100 and -50 to 50. The insets give -100 + 10 and -50 + 40 here, and
    // 100 - 20 and 50 - 30 at the opposite corner.
    ExpectNear(rect->WorldCorners()[0], {-90, -10, 0});
    ExpectNear(rect->WorldCorners()[2], {80, 20, 0});

    SetAnchor(rect, Extensions::AnchorPresets::BottomStretch);
    // The inset rectangle measured 170 by 30; the preset gives it the parent's full size again.
    ExpectNear(rect->Size(), {200, 100});
    SetAnchor(rect, Extensions::AnchorPresets::HorStretchTop);
    ExpectNear(rect->WorldCorners()[0], {-100, 50, 0});
}

} // namespace
