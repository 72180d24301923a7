#pragma once

#include "engine/math/math.h"
#include "framework/core/namespaces.h"

#include <span>

/// Places along rectangles, circles and polylines, for a progress `t`.
namespace Orvalis::Framework::Core::MathHelper {

/// The share of a whole that each of several passes takes, and that each pause between them takes.
struct Spliting {
    float ProgressDistribution = 0;
    float DelayDistribution = 0;
};

/// In place of a line's length: have it measured.
inline constexpr float kComputeLength = -1;

bool EqualsInTolerance(float value, float compare, float tolerance);

/// For `split` passes whose pauses together take the share `percentDelay`.
Spliting GetDistribution(unsigned split, float percentDelay);

/// The remainder, except that a whole multiple other than 0 gives the operator itself, so that a loop reaches its end.
float Modulo(float numberToModulo, float moduloOperator);

/// Clockwise round a rectangle whose top left corner is the origin: at an even speed, or a quarter of `t` per side.
Engine::Vector2 GetRectPosition(float width, float height, float t);
Engine::Vector2 GetRectPositionUniform(float width, float height, float t);

/// Clockwise from the top.
Engine::Vector2 GetCirclePosition(float xRange, float yRange, float t);

float GetLineLength(std::span<const Engine::Vector3> path);
/// Past the end the point starts over if `outTGoToStart`, and otherwise goes on along the last segment.
Engine::Vector3 GetLinePosition(std::span<const Engine::Vector3> path, float t, bool outTGoToStart,
                                float lineLength = kComputeLength);

/// The direction from `start` to `goal` in the x-y plane: as a turn about z, and in degrees from +x.
Engine::Quaternion RotationFromVectors(Engine::Vector2 start, Engine::Vector2 goal, float shiftAngle);
float AngleDirectionFromPosition(Engine::Vector2 start, Engine::Vector2 goal);

} // namespace Orvalis::Framework::Core::MathHelper
