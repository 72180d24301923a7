#pragma once

#include "engine/scene/game_object.h"

#include <span>

namespace Engine {

/// The one caller of the components' hooks.
class Lifecycle {
public:
    /// Adds the frame's Start, Update, LateUpdate and Destruction steps.
    static void AddFrameSteps();

    /// Runs the hooks that are due after a change of activity: every OnDisable, then every Awake, then every OnEnable.
    /// A hook may change anything; each component's state is looked at again just before its own hook.
    static void Refresh(std::span<const Ref<Component>> components);

    /// Destroys scene objects together: every OnDisable, then every OnDestroy, and only then do references turn false.
    static void DestroyObjects(std::span<const Ref<GameObject>> objects);
    static void DestroyComponent(const Ref<Component>& component);
    static void DestroyAtEndOfFrame(const Ref<Object>& object);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    /// Tells every component of the quit, then destroys all scene objects.
    static void Quit();

private:
    template <class Hook, class... Arguments>
    static void Call(Component& component, const char* name, Hook hook, Arguments... arguments);
    template <class Hook, class... Arguments>
    static void CallAllActive(const char* name, Hook hook, Arguments... arguments);

    static bool ShouldRun(const Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void AddToUpdates(Component& component);
    static void End(std::span<const Ref<Component>> components);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
};

} // namespace Engine
