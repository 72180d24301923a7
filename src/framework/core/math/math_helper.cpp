/*
 * Computes points on outlines, ellipses and polylines from a progress value, along with directions
 * between points. Both rectangle functions share WalkOutline and differ in how much of the
 * progress they give each side. Modulo does the wrapping for rectangles and for looping lines, and
 * its habit of giving the operator for a full multiple is what lets a progress of 1 reach the end.
 */
#include "framework/core/math/math_helper.h"

#include <cmath>
#include <cstddef>

using namespace Engine;

namespace Orvalis::Framework::Core::MathHelper {

namespace {

constexpr float kModuloTolerance = 0.00001f;
constexpr float kSmallestSide = 0.0001f;
constexpr float kFullTurn = 6.28f;

/// `across` and `down` are the shares of `t` that one horizontal and one vertical side take.
Vector2 WalkOutline(float width, float height, float across, float down, float t) {
    // The sides follow as top, right, bottom, left, with y falling from 0 to -height. For a 3 by 1
    // rectangle at even speed the shares are 0.375 and 0.125, so t = 0.5 gives (3, -1), the bottom
    // right corner, and t = 1 comes back to (0, 0).
    t = Modulo(t, 1);
    if (t < across)
        return {width * t / across, 0};
    if (t < across + down)
        return {width, -height * (t - across) / down};
    if (t < 2 * across + down)
        return {width * (1 - (t - across - down) / across), -height};
    return {0, -height * (1 - (t - 2 * across - down) / down)};
}

} // namespace

bool EqualsInTolerance(float value, float compare, float tolerance) {
    return std::abs(value - compare) <= tolerance;
}

Spliting GetDistribution(unsigned split, float percentDelay) {
    // A single pass has no pause, and the division by split - 1 below needs at least two. With 3
    // passes and a delay of 0.1, each pass takes 0.3 and each of the 2 pauses 0.05, which adds up
    // to 1.
    if (split < 2)
        return {1, 0};
    return {(1 - percentDelay) / static_cast<float>(split), percentDelay / static_cast<float>(split - 1)};
}

float Modulo(float numberToModulo, float moduloOperator) {
    if (numberToModulo == 0 || moduloOperator == 0)
        return 0;
    const float remainder = std::fmod(numberToModulo, moduloOperator);
    // A remainder within the tolerance of the operator counts as a full multiple: 2.25 over 1
    // gives 0.25, but 2 over 1 gives 1. A negative number keeps the sign that fmod gives it.
    return remainder != 0 && remainder + kModuloTolerance < moduloOperator ? remainder : moduloOperator;
}

Vector2 GetRectPosition(float width, float height, float t) {
    // With both sides at 0 the perimeter would be 0 and the shares would not be numbers, so a tiny
    // side stands in.
    if (width == 0)
        width = kSmallestSide;
    if (height == 0)
        height = kSmallestSide;
    const float perimeter = 2 * (width + height);
    return WalkOutline(width, height, width / perimeter, height / perimeter, t);
}

Vector2 GetRectPositionUniform(float width, float height, float t) {
    constexpr float kQuarter = 0.25f;
    return WalkOutline(width, height, kQuarter, kQuarter, t);
}

Vector2 GetCirclePosition(float xRange, float yRange, float t) {
    const float angle = t * kFullTurn;
    // Sine for x and cosine for y put t = 0 at (0, yRange) and make the point move towards +x
    // first.
    return {std::sin(angle) * xRange, std::cos(angle) * yRange};
}

float GetLineLength(std::span<const Vector3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

Vector3 GetLinePosition(std::span<const Vector3> path, float t, bool outTGoToStart, float lineLength) {
    if (path.empty())
        return Vector3(0);
    if (lineLength == kComputeLength)
        lineLength = GetLineLength(path);
    // Covers a single point and points that coincide, where no segment has a direction.
    if (lineLength == 0)
        return path.front();

    const float distance = outTGoToStart ? Modulo(lineLength * t, lineLength) : lineLength * t;
    float covered = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::distance(path[i - 1], path[i]);
        // Lets the last segment take a distance beyond the end. On points at 0, 4 and 10, t = 1.2
        // means distance 12, so the factor is (12 - 4) / 6 and the result 12; when looping, the
        // distance is 2 and falls in the first segment.
        const bool overshoots = i + 1 == path.size() && distance >= lineLength;
        if (covered + segment >= distance || overshoots)
            return segment > 0 ? LerpUnclamped(path[i - 1], path[i], (distance - covered) / segment) : path[i];
        covered += segment;
    }
    // Reached when the given length exceeds the measured one, or when rounding leaves the sum just
    // short.
    return path.back();
}

Quaternion RotationFromVectors(Vector2 start, Vector2 goal, float shiftAngle) {
    return AngleAxis(AngleDirectionFromPosition(start, goal) + shiftAngle, kForward);
}

float AngleDirectionFromPosition(Vector2 start, Vector2 goal) {
    // The two-argument arctangent covers every quadrant and vertical lines: from (0, 0) to (0, 2)
    // gives 90.
    return glm::degrees(std::atan2(goal.y - start.y, goal.x - start.x));
}

} // namespace Orvalis::Framework::Core::MathHelper
