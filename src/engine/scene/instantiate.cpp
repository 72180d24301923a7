/*
 * Copies a tree of scene objects and places the copy in a scene or under a parent. TreeCopier
 * first builds the objects and components, noting which copy belongs to which original, and then
 * fills the component fields with the help of that map. Instantiate attaches the finished tree,
 * and runs its hooks last.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/scene.h"
#include "engine/serialization/field_list.h"

namespace Engine {
namespace {

/// Copies in two passes, so that every object exists before a reference to it is redirected.
class TreeCopier {
public:
    std::shared_ptr<GameObject> Copy(const GameObject& root) {
        auto copy = CopyStructure(root);
        for (const auto& [original, twin] : m_Components) {
            twin->StoredFields().CopyFrom(original->StoredFields(), m_Copies);
            twin->SetReadAt(original->ReadAt());
        }
        // A separate loop, so that each component is told only after the fields of the whole tree
        // are set.
        for (const auto& pair : m_Components)
            pair.second->OnAfterDeserialize();
        return copy;
    }

    // Throws std::out_of_range for an object outside the copied tree.
    Object* CopyOf(const Object& original) const { return m_Copies.at(&original); }

private:
    // The tree has no scene while it is built, so adding components runs no hook.
    std::shared_ptr<GameObject> CopyStructure(const GameObject& original) {
        std::shared_ptr<GameObject> copy;
        // The transform is the first component, so the first round creates the object and the
        // later ones add to it.
        for (const auto& component : original.Components()) {
            const auto twin = std::static_pointer_cast<Component>(TypeRegistry::CreateLike(*component));
            if (copy)
                copy->AddComponent(twin);
            else
                copy = GameObject::MakeDetached(original.Name(), std::static_pointer_cast<Transform>(twin));
            m_Copies[component.get()] = twin.get();
            m_Components.emplace_back(component, twin);
        }
        m_Copies[&original] = copy.get();
        FieldList::Of(*copy).CopyFrom(FieldList::Of(original), m_Copies);

        for (const auto& child : original.GetTransform()->ChildObjects())
            CopyStructure(*child)->MoveTo(copy->GetTransform(), nullptr);
        return copy;
    }

    CopyMap m_Copies;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> m_Components;
};

// Throws std::bad_cast if the original is neither a component nor a scene object.
const GameObject& ObjectOf(const Object& original) {
    const auto* component = dynamic_cast<const Component*>(&original);
    return component ? *component->GetGameObject() : dynamic_cast<const GameObject&>(original);
}

} // namespace

Ref<Object> Detail::Instantiate(const Object& original, const Ref<Transform>& parent, const std::optional<Pose>& pose) {
    TreeCopier copier;
    const auto copy = copier.Copy(ObjectOf(original));
    Ref<Object> counterpart = copier.CopyOf(original);

    copy->MoveTo(parent, Scenes::Active());
    // The pose is in the world, so it is set after the parent is known, and before RefreshActive
    // so that Awake already sees it.
    if (pose) {
        copy->GetTransform()->SetPosition(pose->Position);
        copy->GetTransform()->SetRotation(pose->Rotation);
    }
    copy->RefreshActive();
    return counterpart;
}

} // namespace Engine
