/*
 * Supplies the scalar, vector and rotation helpers behind the header. Normalized returns zero for
 * vectors too short to have a direction, and the rotation functions test for that zero to choose a
 * fallback instead of dividing by a tiny length.
 */
#include "engine/math/math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so the clamp comes first. NaN would
    // pass through the clamp and needs its own case.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector NormalizedOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

/// A unit vector at right angles to a unit vector and to `hint`; any such vector if the two are parallel.
Vector3 Perpendicular(const Vector3& hint, const Vector3& direction) {
    // A candidate parallel to the direction gives a cross product near zero, which normalizes to
    // zero, and the next one is tried.
    for (const Vector3& candidate : {hint, kRight, kForward}) {
        if (const Vector3 normal = Normalized(glm::cross(candidate, direction)); normal != Vector3(0))
            return normal;
    }
    return kRight;
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns the target itself once it is within reach, so repeated steps neither overshoot nor
    // circle it.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    // Floor rather than truncation wraps negatives upwards: -1 with length 3 gives 2. The clamp
    // catches rounding just outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 stays 4 in the doubled range and comes back as 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(float a, float b) {
    constexpr float kRelativeError = 1e-6f;
    const float tolerance = kRelativeError * std::max(std::abs(a), std::abs(b));
    // The smallest normal float as a floor lets 0 equal 0 under the strict comparison.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

double RoundHalfEven(double value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return Saturate(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

Vector2 Normalized(const Vector2& vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(const Vector3& vector) {
    return NormalizedOrZero(vector);
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : LerpUnclamped(from, to, maxStep / distance);
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == Vector3(0) || end == Vector3(0))
        return Lerp(from, to, t);

    const Vector3 normal = glm::cross(start, end);
    // Sine and cosine together keep the angle accurate near 0 and 180 degrees, where an arc cosine
    // loses precision.
    const float angle = std::atan2(glm::length(normal), glm::dot(start, end));
    // Opposite directions turn about the vertical, so that something walking on the ground stays on it.
    const Vector3 axis =
        glm::length(normal) > kShortestDirection ? Normalized(normal) : glm::cross(start, Perpendicular(kUp, start));
    // The rotation acts on the unit direction, and the length is blended apart: from 2 to 4,
    // halfway is 3.
    return glm::angleAxis(angle * Clamp01(t), axis) * start * Lerp(glm::length(from), glm::length(to), t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor acts first, so this order must match the one ToEuler takes apart.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned z axis is the cosine of the pitch. Near zero, yaw and
    // roll can't be told apart.
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }

    Vector3 degrees = glm::degrees(radians);
    // Negative angles go up a turn, -90 to 270, but a tiny negative from rounding becomes 0
    // instead of almost 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    return degrees;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return {};
    // When up is parallel to the view, the hint is chosen so that looking straight up or down
    // keeps x at kRight.
    const Vector3 x = SqrLength(glm::cross(up, z)) > 1e-9f ? Perpendicular(up, z) : Perpendicular(-z.y * kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Scaling the rotated axes, which are the matrix columns, equals scaling before rotating.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine
