/*
 * Copies poses between transforms and plain values, and finds joints by name.
 */
#include "engine/animation/joint_pose.h"

#include "engine/scene/transform.h"

#include <fmt/format.h>

namespace Engine {

JointPose JointPose::Of(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

void JointPose::ApplyTo(Transform& transform) const {
    // The comparisons are exact, so even a tiny difference is written, and a joint at rest causes
    // no setter call.
    if (Position != transform.LocalPosition())
        transform.SetLocalPosition(Position);
    if (Rotation != transform.LocalRotation())
        transform.SetLocalRotation(Rotation);
    if (Scale != transform.LocalScale())
        transform.SetLocalScale(Scale);
}

// "HandL" becomes "HandR". The case matters, and a name with neither ending comes back unchanged,
// as does an empty one.
std::string TwinJoint(std::string name) {
    if (name.ends_with('L'))
        name.back() = 'R';
    else if (name.ends_with('R'))
        name.back() = 'L';
    return name;
}

Ref<Transform> FindJoint(Transform& figure, const std::string& name) {
    if (name == ".")
        return &figure;
    const auto found = figure.FindNearest(name);
    if (found.empty())
        throw std::runtime_error(fmt::format("\"{}\" has no joint \"{}\"", figure.Name(), name));
    return found.front();
}

} // namespace Engine
