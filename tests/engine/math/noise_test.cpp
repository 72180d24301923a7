/*
 * Samples the noise along a slanted line, with x from -50 to 49.99, and checks its range and its
 * slope.
 */
#include "engine/math/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PerlinNoise, IsSmoothAndUsesMostOfItsRange) {
    constexpr float kStep = 0.01f;
    float lowest = 1;
    float highest = 0;
    float steepest = 0;
    for (int i = -5000; i < 5000; ++i) {
        const float x = static_cast<float>(i) * kStep;
        const float value = Engine::PerlinNoise(x, x * 0.37f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        steepest = std::max(steepest, std::abs(Engine::PerlinNoise(x + kStep, x * 0.37f + kStep) - value));
    }
    // Allows 0 to 0.3 for the lowest and 0.7 to 1 for the highest, so the noise may neither leave
    // 0 to 1 nor keep to the middle.
    EXPECT_NEAR(lowest, 0.15f, 0.15f);
    EXPECT_NEAR(highest, 0.85f, 0.15f);
    EXPECT_LT(steepest, 4 * kStep);
}

} // namespace
