#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/serialization/type_registry.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class RectTransform;
class Scene;

/// A named node of a scene or a template: a transform and a list of components. Its parent, or its scene, owns it.
class GameObject final : public Object, public ComponentSearches<GameObject> {
public:
    /// One for each bit of a layer mask.
    static constexpr int kLayerCount = 32;

    /// A new, active, empty object: the parent's last child or, with no parent, a root of the active scene.
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = nullptr);
    /// The same with a RectTransform.
    static Ref<GameObject> CreateRect(std::string name, const Ref<Transform>& parent = nullptr);

    const Ref<Transform>& GetTransform() const { return m_Transform; }
    /// False for an object that has a plain transform.
    Ref<RectTransform> GetRectTransform() const;
    /// False for a template.
    Ref<Scene> GetScene() const;

    /// The object's own switch; it is active in the hierarchy while this and every ancestor's is on, in a scene.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// 0 to 31; physics and cameras filter by it.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    /// On an active object the component's Awake and OnEnable have run when this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        TypeRegistry::AddUnnamed(typeid(T), &TypeRegistry::Make<T>);
        const auto component = std::make_shared<T>();
        AddComponent(component);
        return component;
    }
    void AddComponent(const std::shared_ptr<Component>& component);
    /// In the order in which they were added; the transform is the first.
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_Components; }

    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override { SetLayer(m_Layer); }
    Object* Select(ObjectFilter accepts) override;
    void MarkDestroyed() override;
    long CountReferences() const override;

    // For the scene module, which builds trees outside any scene and then moves them in.

    /// An object with no owner but the caller.
    static std::shared_ptr<GameObject> MakeDetached(std::string name, const std::shared_ptr<Transform>& transform);
    /// Hands the object to a parent or, with none, to a scene. Runs no hook: RefreshActive does that.
    void MoveTo(const Ref<Transform>& parent, const Ref<Scene>& scene);
    /// Takes the object from its owner.
    std::shared_ptr<GameObject> Detach();
    std::shared_ptr<Component> DetachComponent(const Component& component);
    /// The owner's list that holds this object, or null if it is detached.
    std::vector<std::shared_ptr<GameObject>>* Siblings() const;
    /// Works out which objects of the subtree are active now, and appends the components of those that changed.
    void RefreshActive(std::vector<Ref<Component>>& changed);
    /// The same, and then runs the hooks that are due.
    void RefreshActive();

private:
    friend class ComponentSearches<GameObject>;

    const GameObject& SearchStart() const { return *this; }

    std::vector<std::shared_ptr<Component>> m_Components;
    Ref<Transform> m_Transform;
    Ref<Scene> m_RootOf;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

/// Destroys a scene object with its descendants, a component or an asset at the end of the frame. Ignores a false
/// reference.
void Destroy(const Ref<Object>& object);
/// The same after some seconds of game time.
void Destroy(const Ref<Object>& object, float delay);
/// The same at once. A scene object's or a component's memory stays until the end of the frame, so it may do this to
/// itself.
void DestroyImmediate(const Ref<Object>& object);

} // namespace Engine
