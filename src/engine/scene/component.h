#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

/// Whether a search of the hierarchy also looks at objects that are switched off.
enum class Inactive { Skip, Include };

namespace Detail {
enum class Scope { Self, Children, Parents };

/// The accepted components of an object, then of its descendants depth first or of its ancestors; `most` at most.
std::vector<Object*> FindComponents(const GameObject& start, Scope scope, Inactive inactive, ObjectFilter accepts,
                                    std::size_t most);
} // namespace Detail

/// The component searches, which scene objects and their components both offer. `T` is a class or an interface.
/// Each search starts with the object itself; those for one component give a false reference if there is none.
template <class Self>
class ComponentSearches {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Detail::Scope::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return First<T>(Detail::Scope::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Detail::Scope::Children, inactive);
    }

private:
    template <class T>
    std::vector<Ref<T>> All(Detail::Scope scope, Inactive inactive, std::size_t most = ~std::size_t{}) const {
        std::vector<Ref<T>> found;
        const GameObject& start = static_cast<const Self*>(this)->SearchStart();
        for (Object* each : Detail::FindComponents(start, scope, inactive, &Is<T>, most))
            found.push_back(Ref<Object>(each).As<T>());
        return found;
    }

    template <class T>
    Ref<T> First(Detail::Scope scope, Inactive inactive) const {
        const auto found = All<T>(scope, inactive, 1);
        return found.empty() ? Ref<T>() : found.front();
    }
};

/// The handle of a timed routine. An empty one is not running.
class Routine {
public:
    Routine() = default;
    explicit Routine(Task<> task) : m_Task(std::move(task)) {}

    bool IsRunning() const { return !m_Task.IsDone(); }
    /// A routine that stops itself goes on to its next wait.
    void Stop() const { m_Task.Cancel(); }

private:
    Task<> m_Task;
};

/// A piece of behaviour or data on a scene object, which owns it.
///
/// The engine calls the hooks below; an exception from one is logged and the frame goes on. Components of a template
/// get none of them.
class Component : public Object, public ComponentSearches<Component> {
public:
    /// Both are set before the first hook, but not yet in the constructor.
    const Ref<GameObject>& GetGameObject() const { return m_GameObject; }
    const Ref<Transform>& GetTransform() const { return m_Transform; }

    /// The name of its scene object.
    const std::string& Name() const override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Binds a task to this component: it is stopped when the object is deactivated or the component destroyed, and
    /// its failure goes to the report of unobserved exceptions.
    Routine StartRoutine(const Task<>& task);
    void StopAllRoutines();

    /// The class's own fields, and "enabled".
    FieldList StoredFields();

    /// Where its fields were read, as the head of a message ("file:line: "key": "), for a count that is formed from
    /// them later; a copy keeps its original's. Empty for a component made in code.
    const std::string& ReadAt() const { return m_ReadAt; }
    void SetReadAt(std::string place) { m_ReadAt = std::move(place); }

protected:
    /// Once, when the object first becomes active, after all fields and references are set; even if disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after Awake. References to everything that is destroyed along with it are still true.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentSearches<Component>;
    friend class GameObject;
    friend class Lifecycle;

    /// Hooks as well. They are private because a component that reaches these defaults is not called again.
    virtual void Update() { m_HasUpdate = false; }
    virtual void LateUpdate() { m_HasLateUpdate = false; }

    const GameObject& SearchStart() const { return *m_GameObject; }

    Ref<GameObject> m_GameObject;
    Ref<Transform> m_Transform;
    std::vector<Routine> m_Routines;
    std::string m_ReadAt;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Started = false;
    bool m_Running = false;
    bool m_Ending = false;
    bool m_HasUpdate = true;
    bool m_HasLateUpdate = true;
};

} // namespace Engine
