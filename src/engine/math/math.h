#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

/// The world is left-handed: +x right, +y up, +z forward. Angles are degrees.
namespace Engine {

// By a setting of the build, vectors start at zero, and rotations and matrices at identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);

/// `value` wrapped into 0..length, and bounced between the two.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// Equal but for rounding errors.
bool Approximately(float a, float b);

/// Halves go to the even neighbour. The conversions saturate, and give 0 for a value that is not a number.
double RoundHalfEven(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float SqrLength(const Vector3& vector) {
    return glm::dot(vector, vector);
}

/// Of length 1, or zero when the vector is too short to have a direction.
Vector2 Normalized(const Vector2& vector);
Vector3 Normalized(const Vector3& vector);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);

/// Turns the direction and interpolates the length; `t` is clamped to 0..1.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Turns about z, then x, then y. The angles come back in 0..360.
Quaternion FromEuler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// The rotation that points +z along `forward`; no rotation for a zero vector.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

} // namespace Engine
