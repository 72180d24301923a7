/*
 * Runs the hooks of components and carries out destruction. Refresh is the centre: whenever a
 * switch, the hierarchy or a component list changes, it compares what should run with what does,
 * and calls Awake, OnEnable or OnDisable accordingly. Enabled components wait in a list for their
 * Start and then move to the update lists, which the frame steps walk. Destruction marks
 * components as ending, lets Refresh disable them, calls OnDestroy and detaches them, but keeps
 * the memory until the last step of the frame. Hooks may change all of this while it runs, so
 * references are tested again after each one.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

#include <utility>

namespace Engine {
namespace {

struct Lists {
    std::vector<Ref<Component>> Starting;
    LiveList<Component> Updating;
    LiveList<Component> LateUpdating;
    std::vector<Ref<Object>> Doomed;
    /// Destroyed this frame, and possibly still on the call stack.
    std::vector<std::shared_ptr<Object>> Remains;
};

} // namespace

// Catches everything, so a failing hook does not keep the remaining components from theirs. The
// message has the form `Door.Awake of "Gate": ...`.
template <class Hook, class... Arguments>
void Lifecycle::Call(Component& component, const char* name, Hook hook, Arguments... arguments) {
    try {
        (component.*hook)(arguments...);
    } catch (...) {
        FrameLoop::LogFailure(fmt::format("{}.{} of \"{}\": {}", TypeName(typeid(component)), name, component.Name(),
                                          Describe(std::current_exception())));
    }
}

template <class Hook, class... Arguments>
void Lifecycle::CallAllActive(const char* name, Hook hook, Arguments... arguments) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        // The list was made before the first call, and an earlier hook may have destroyed this
        // component.
        if (component)
            Call(*component, name, hook, arguments...);
    }
}

void Lifecycle::AddFrameSteps() {
    FrameLoop::Add(FramePhase::Start, &RunStarts);
    FrameLoop::Add(FramePhase::Update, &RunUpdates);
    FrameLoop::Add(FramePhase::LateUpdate, &RunLateUpdates);
    FrameLoop::Add(FramePhase::Destruction, &RunDestruction);
}

// Works in three passes, so in one batch every OnDisable comes before the first Awake, and every
// Awake before the first OnEnable. A component may thus rely in OnEnable on the Awake of the
// others.
void Lifecycle::Refresh(std::span<const Ref<Component>> components) {
    for (const Ref<Component>& each : components) {
        if (each && each->m_Running && !ShouldRun(*each))
            Disable(*each);
        // Routines depend on the object and not on the enabled flag: a component that is merely
        // disabled keeps its routines.
        if (each && !each->m_GameObject->IsActiveInHierarchy())
            each->StopAllRoutines();
    }
    for (const Ref<Component>& each : components) {
        // The exchange stands last, so the flag is set only if Awake is really due. It is set
        // before the call, so a nested Refresh does not call Awake twice.
        if (each && !each->m_Ending && each->m_GameObject->IsActiveInHierarchy() && !std::exchange(each->m_Awake, true))
            Call(*each, "Awake", &Component::Awake);
    }
    for (const Ref<Component>& each : components) {
        if (each && !each->m_Running && ShouldRun(*each))
            Enable(*each);
    }
}

void Lifecycle::DestroyObjects(std::span<const Ref<GameObject>> objects) {
    // A hook may add to the objects that are being destroyed, so look again until nothing is new.
    for (;;) {
        std::vector<Ref<Component>> components;
        for (const Ref<GameObject>& object : objects) {
            if (!object)
                continue;
            for (const Ref<Component>& each : object->GetComponentsInChildren<Component>(Inactive::Include)) {
                if (!each->m_Ending)
                    components.push_back(each);
            }
        }
        if (components.empty())
            break;
        End(components);
    }

    // An object may be gone by now, through a hook or because it lies below an earlier one in the
    // list, whose MarkDestroyed reached it.
    for (const Ref<GameObject>& object : objects) {
        if (object)
            Global<Lists>().Remains.emplace_back(object->Detach())->MarkDestroyed();
    }
}

void Lifecycle::DestroyComponent(const Ref<Component>& component) {
    if (component == component->m_Transform)
        throw std::logic_error("A transform can only be destroyed with its object");
    // A component that destroys itself again in its own OnDisable or OnDestroy returns here.
    if (component->m_Ending)
        return;
    End({&component, 1});
    if (component)
        Global<Lists>().Remains.emplace_back(component->m_GameObject->DetachComponent(*component))->MarkDestroyed();
}

void Lifecycle::DestroyAtEndOfFrame(const Ref<Object>& object) {
    Global<Lists>().Doomed.push_back(object);
}

void Lifecycle::NotifyPause(bool paused) {
    CallAllActive("OnApplicationPause", &Component::OnApplicationPause, paused);
}

void Lifecycle::NotifyFocus(bool focused) {
    CallAllActive("OnApplicationFocus", &Component::OnApplicationFocus, focused);
}

void Lifecycle::Quit() {
    CallAllActive("OnApplicationQuit", &Component::OnApplicationQuit);
    // An OnDestroy may create new root objects, so the roots are asked for again until there are
    // none.
    for (auto roots = Scenes::AllRootObjects(); !roots.empty(); roots = Scenes::AllRootObjects())
        DestroyObjects(roots);
    RunDestruction();
}

bool Lifecycle::ShouldRun(const Component& component) {
    return component.m_Enabled && component.m_Awake && !component.m_Ending &&
           component.m_GameObject->IsActiveInHierarchy();
}

// The component is entered in the lists before the hook, so if OnEnable switches it off again,
// Disable finds the entries to remove.
void Lifecycle::Enable(Component& component) {
    component.m_Running = true;
    // One that has had its Start goes straight back to the updates; the others get there through
    // RunStarts.
    if (component.m_Started)
        AddToUpdates(component);
    else
        Global<Lists>().Starting.emplace_back(&component);
    Call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component.m_Running = false;
    if (component.m_HasUpdate)
        Global<Lists>().Updating.Remove(&component);
    if (component.m_HasLateUpdate)
        Global<Lists>().LateUpdating.Remove(&component);
    Call(component, "OnDisable", &Component::OnDisable);
}

void Lifecycle::AddToUpdates(Component& component) {
    if (component.m_HasUpdate)
        Global<Lists>().Updating.Add(&component);
    if (component.m_HasLateUpdate)
        Global<Lists>().LateUpdating.Add(&component);
}

void Lifecycle::End(std::span<const Ref<Component>> components) {
    // The whole batch is marked before any hook runs, so no hook can enable or wake one of its
    // members again.
    for (const Ref<Component>& each : components)
        each->m_Ending = true;
    Refresh(components);
    for (const Ref<Component>& each : components) {
        // Refresh stops routines only on inactive objects, but a single component may be destroyed
        // on an active one.
        if (each)
            each->StopAllRoutines();
        if (each && each->m_Awake)
            Call(*each, "OnDestroy", &Component::OnDestroy);
    }
}

void Lifecycle::RunStarts() {
    auto& starting = Global<Lists>().Starting;
    // A Start may enable further components; they are queued anew and started in the same frame.
    while (!starting.empty()) {
        for (const Ref<Component>& each : std::exchange(starting, {})) {
            // A component switched off before its Start is dropped without being marked, and
            // Enable queues it again. If it was switched off and on in between, it is queued
            // twice: the first entry starts it, and the second finds the mark and is skipped.
            if (!each || !each->m_Running || std::exchange(each->m_Started, true))
                continue;
            // Comes before the hook, so that a Start which disables the component also takes it
            // out of the updates.
            AddToUpdates(*each);
            Call(*each, "Start", &Component::Start);
        }
    }
}

void Lifecycle::RunUpdates() {
    auto& updating = Global<Lists>().Updating;
    updating.ForEach([&](Component& component) {
        Call(component, "Update", &Component::Update);
        // The default Update clears the flag, so a class without its own is called once and then
        // dropped. Reading the flag is valid even if the hook destroyed the component, as Remains
        // holds it until the end of the frame.
        if (!component.m_HasUpdate)
            updating.Remove(&component);
    });
}

void Lifecycle::RunLateUpdates() {
    auto& updating = Global<Lists>().LateUpdating;
    updating.ForEach([&](Component& component) {
        Call(component, "LateUpdate", &Component::LateUpdate);
        if (!component.m_HasLateUpdate)
            updating.Remove(&component);
    });
}

void Lifecycle::RunDestruction() {
    Lists& lists = Global<Lists>();
    // Hooks may ask for more destruction; that is done in this frame as well. Each request is
    // logged on its own if it fails, and the rest go on.
    while (!lists.Doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(lists.Doomed, {}))
            RunLogged("Destroy", [&] { DestroyImmediate(object); });
    }
    // Frees the memory only now, when no hook of the destroyed objects is running. The list is
    // already empty while their destructors run.
    std::exchange(lists.Remains, {});
}

} // namespace Engine
