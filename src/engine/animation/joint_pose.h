#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

#include <string>

namespace Engine {

class Transform;

/// Where one joint is, relative to its parent.
struct JointPose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};

    static JointPose Of(const Transform& transform);
    /// Leaves the transform untouched where nothing differs.
    void ApplyTo(Transform& transform) const;
};

/// The short way, without the even pace of Slerp, which close rotations do not need.
inline Quaternion Blend(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

inline JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    return {LerpUnclamped(from.Position, to.Position, t), Blend(from.Rotation, to.Rotation, t),
            LerpUnclamped(from.Scale, to.Scale, t)};
}

/// The same joint on the other side: a final "L" becomes "R", and the reverse.
std::string TwinJoint(std::string name);

/// The nearest descendant of that name, or `figure` itself for "."; throws if there is none.
Ref<Transform> FindJoint(Transform& figure, const std::string& name);

} // namespace Engine
