/*
 * Builds the tree of scene objects and keeps ownership, active states and destruction in step. An
 * attached object sits in one list, its parent's children or its scene's roots, and MoveTo and
 * Detach change that list together with the links back to the owner. Moving only rewires the tree:
 * RefreshActive must follow, which recomputes the active state down the subtree and hands the
 * components of changed objects to Lifecycle for their hooks. Destruction goes to Lifecycle too,
 * or to Assets for what is neither a scene object nor a component.
 */
#include "engine/scene/game_object.h"

#include "engine/assets/assets.h"
#include "engine/core/waits.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Until MoveTo puts the object into an owner's list, the local pointer is all that keeps it alive.
// The returned reference does not replace that owner.
Ref<GameObject> CreateWith(std::string name, const std::shared_ptr<Transform>& transform,
                           const Ref<Transform>& parent) {
    const auto object = GameObject::MakeDetached(std::move(name), transform);
    object->MoveTo(parent, Scenes::Active());
    object->RefreshActive();
    return object;
}

template <class T>
std::shared_ptr<T> TakeFrom(std::vector<std::shared_ptr<T>>& owners, const T& item) {
    // The item must be in the list.
    const auto found = std::ranges::find(owners, &item, &std::shared_ptr<T>::get);
    // Taking the pointer out first keeps the item alive when its slot is erased.
    auto taken = std::move(*found);
    owners.erase(found);
    return taken;
}

// The reference is taken by value because the coroutine outlives the call. If the object is gone
// after the delay, Destroy ignores the false reference.
Task<> DestroyAfter(Ref<Object> object, float delay) {
    co_await Delay(delay);
    Destroy(object);
}

} // namespace

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
    return CreateWith(std::move(name), std::make_shared<Transform>(), parent);
}

Ref<GameObject> GameObject::CreateRect(std::string name, const Ref<Transform>& parent) {
    return CreateWith(std::move(name), std::make_shared<RectTransform>(), parent);
}

Ref<RectTransform> GameObject::GetRectTransform() const {
    return m_Transform.As<RectTransform>();
}

// Only a root stores its scene, so a descendant asks upwards until there is no parent.
Ref<Scene> GameObject::GetScene() const {
    const Ref<Transform>& parent = m_Transform->Parent();
    return parent ? parent->GetGameObject()->GetScene() : m_RootOf;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active)
        RefreshActive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("A layer is a number from 0 to 31");
    m_Layer = layer;
}

void GameObject::AddComponent(const std::shared_ptr<Component>& component) {
    component->m_GameObject = this;
    // For the transform itself this is a reference to itself, by which Lifecycle::DestroyComponent
    // recognizes it.
    component->m_Transform = m_Transform;
    m_Components.push_back(component);
    // On an inactive object the hooks wait until RefreshActive reports the object as changed.
    if (m_ActiveInHierarchy) {
        const Ref<Component> added = component;
        Lifecycle::Refresh({&added, 1});
    }
}

void GameObject::Fields(FieldList& fields) {
    fields.Add("active", m_ActiveSelf);
    fields.Add("layer", m_Layer);
}

// The object itself goes first, then its components in the order in which they were added; null if
// none is accepted.
Object* GameObject::Select(ObjectFilter accepts) {
    if (accepts(*this))
        return this;
    const auto found = std::ranges::find_if(m_Components, [&](const auto& each) { return accepts(*each); });
    return found == m_Components.end() ? nullptr : found->get();
}

void GameObject::MarkDestroyed() {
    for (const auto& child : m_Transform->m_Children)
        child->MarkDestroyed();
    for (const auto& component : m_Components)
        component->MarkDestroyed();
    m_ActiveInHierarchy = false;
    Object::MarkDestroyed();
}

// The sum covers the whole subtree, so a reference to a component or a descendant counts for the
// object as well.
long GameObject::CountReferences() const {
    long count = Object::CountReferences();
    for (const auto& component : m_Components)
        count += component->CountReferences();
    for (const auto& child : m_Transform->m_Children)
        count += child->CountReferences();
    return count;
}

std::shared_ptr<GameObject> GameObject::MakeDetached(std::string name, const std::shared_ptr<Transform>& transform) {
    auto object = std::make_shared<GameObject>();
    object->SetName(std::move(name));
    // Must be set before AddComponent, which copies it into the component. The object is not
    // active yet, so no hook runs.
    object->m_Transform = transform;
    object->AddComponent(transform);
    // No transform has hooks, so the frame loop need not find that out for each of thousands.
    transform->m_HasUpdate = false;
    transform->m_HasLateUpdate = false;
    return object;
}

// Without a parent, a scene must be given. Moving to the present parent again makes the object its
// last child, since it is taken out before it is added.
void GameObject::MoveTo(const Ref<Transform>& parent, const Ref<Scene>& scene) {
    auto& siblings = parent ? parent->m_Children : scene->m_Roots;
    // The arguments may be members that detaching resets.
    const Ref<Transform> newParent = parent; // NOLINT(performance-unnecessary-copy-initialization)
    // A child keeps no scene of its own; that link belongs to roots.
    const Ref<Scene> newScene = parent ? nullptr : scene;
    siblings.push_back(Detach());
    m_Transform->m_Parent = newParent;
    m_RootOf = newScene;
    m_Transform->Invalidate();
    m_Transform->OnParentChanged();
}

std::shared_ptr<GameObject> GameObject::Detach() {
    // Siblings reads the two links that are cleared next, so it has to come first.
    auto* siblings = Siblings();
    m_Transform->m_Parent = nullptr;
    m_RootOf = nullptr;
    return siblings ? TakeFrom(*siblings, *this) : std::static_pointer_cast<GameObject>(shared_from_this());
}

std::shared_ptr<Component> GameObject::DetachComponent(const Component& component) {
    return TakeFrom(m_Components, component);
}

std::vector<std::shared_ptr<GameObject>>* GameObject::Siblings() const {
    if (const Ref<Transform>& parent = m_Transform->Parent())
        return &parent->m_Children;
    return m_RootOf ? &m_RootOf->m_Roots : nullptr;
}

// Needs the parent's state to be up to date, so the walk goes from the top down. No hook runs
// during it, so the lists it passes through stay as they are.
void GameObject::RefreshActive(std::vector<Ref<Component>>& changed) {
    const Ref<Transform>& parent = m_Transform->Parent();
    const bool active = m_ActiveSelf && (parent ? parent->GetGameObject()->m_ActiveInHierarchy : bool(m_RootOf));
    // Descendants depend on this state, so if it is unchanged theirs are too. Switching off a
    // parent, for example, goes no further than a child that was already off.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    changed.insert(changed.end(), m_Components.begin(), m_Components.end());
    for (const auto& child : m_Transform->m_Children)
        child->RefreshActive(changed);
}

void GameObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    RefreshActive(changed);
    Lifecycle::Refresh(changed);
}

void Destroy(const Ref<Object>& object) {
    if (object)
        Lifecycle::DestroyAtEndOfFrame(object);
}

void Destroy(const Ref<Object>& object, float delay) {
    DestroyAfter(object, delay).Forget();
}

void DestroyImmediate(const Ref<Object>& object) {
    // The type decides the path: a scene object takes its descendants along, a component goes
    // alone, and any other object is unloaded as an asset. A false reference matches no branch.
    if (const auto sceneObject = object.As<GameObject>()) {
        if (!sceneObject->GetScene())
            throw std::logic_error("\"" + object->Name() + "\" belongs to a template, which cannot be destroyed");
        Lifecycle::DestroyObjects({&sceneObject, 1});
    } else if (const auto component = object.As<Component>()) {
        Lifecycle::DestroyComponent(component);
    } else if (object) {
        Assets::Unload(object);
    }
}

} // namespace Engine
