#pragma once

#include "engine/math/math.h"
#include "engine/scene/game_object.h"

#include <optional>

namespace Engine {

/// A place in the world.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;
};

namespace Detail {
Ref<Object> Instantiate(const Object& original, const Ref<Transform>& parent, const std::optional<Pose>& pose);
}

/// Copies a template or a scene object with its descendants, given the object or one of its components, and returns the
/// counterpart in the copy. Only stored fields are copied; references within the tree lead to the copies.
///
/// The copy keeps the original's name and local pose, under the parent or as a root of the active scene. If it is
/// active there, its Awake and OnEnable have run when this returns.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
    return Detail::Instantiate(*original.template As<Object>(), parent, std::nullopt).template As<T>();
}

/// The same, at a pose in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Pose& pose, const Ref<Transform>& parent = nullptr) {
    return Detail::Instantiate(*original.template As<Object>(), parent, pose).template As<T>();
}

} // namespace Engine
