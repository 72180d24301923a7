/*
 * Tests references, passes on destruction, and collects components below an object or across its
 * whole hierarchy. The hierarchy search finds the topmost ancestor first and then hands over to
 * the plain search below it.
 */
#pragma once

#include "engine/scene/game_object.h"
#include "framework/core/namespaces.h"

#include <vector>

namespace Orvalis::Framework::Core::Extensions::ObjectExtensions {

template <class T>
bool IsNullOrDestroyed(const Engine::Ref<T>& value) {
    return !value;
}

template <class T>
bool IsValidObject(const Engine::Ref<T>& value) {
    return static_cast<bool>(value);
}

/// An empty reference in place of one whose target is destroyed.
template <class T>
Engine::Ref<T> SafeObject(const Engine::Ref<T>& value) {
    // A false reference can still point to a destroyed target; `nullptr` drops that link.
    return value ? value : nullptr;
}

inline void DestroySave(const Engine::Ref<Engine::Object>& obj) {
    Engine::Destroy(obj);
}

template <class T>
std::vector<Engine::Ref<T>> GetComponentsWithChildren(const Engine::Ref<Engine::GameObject>& object,
                                                      bool includeInactive) {
    // The object is dereferenced unchecked, so callers must pass a valid one.
    return object->GetComponentsInChildren<T>(includeInactive ? Engine::Inactive::Include : Engine::Inactive::Skip);
}

/// Searches down from the object's topmost ancestor.
template <class T>
std::vector<Engine::Ref<T>> GetComponentsInHierarchy(const Engine::Ref<Engine::GameObject>& object,
                                                     bool includeInactive) {
    Engine::Ref<Engine::Transform> top = object->GetTransform();
    // Stops at the transform without a parent. From a button in a panel in a root it climbs twice;
    // a root starts from itself.
    while (top->Parent())
        top = top->Parent();
    return GetComponentsWithChildren<T>(top->GetGameObject(), includeInactive);
}

} // namespace Orvalis::Framework::Core::Extensions::ObjectExtensions
