/*
 * Keeps finished copies of a template in a queue. Fill makes copies and hands each to Put, which
 * sets its active state and stores it at the back, while Take removes from the front. Initialize
 * belongs before the first Fill, as Fill and Put use the parent and the active state that it sets.
 */
#include "framework/core/pooling/object_cache.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

using namespace Engine;

void ObjectCacheBase::Initialize(const std::string& name, bool createParent, bool dontDestroy, bool setActiveStatus) {
    m_SetActiveStatus = setActiveStatus;
    if (!createParent)
        return;

    const Ref<GameObject> parent = GameObject::Create(name);
    m_CacheParent = parent->GetTransform();
    m_HasCacheParent = true;
    if (dontDestroy)
        Scenes::KeepAcrossScenes(parent);
}

void ObjectCacheBase::Fill(Shelf& shelf, int count, bool newInstances,
                           const std::function<void(const Instance&)>& onNew) const {
    // With 3 copies ready and a count of 5 this makes 2 more, or 5 with `newInstances`. With a
    // count of 2 it is -1 and the loop does nothing.
    const int missing = newInstances ? count : count - static_cast<int>(shelf.Ready.size());
    for (int i = 0; i < missing; ++i) {
        const Instance copy = Instantiate(shelf.Prefab, m_CacheParent);
        Put(shelf, copy, false);
        onNew(copy);
    }
}

void ObjectCacheBase::Put(Shelf& shelf, const Instance& instance, bool setParent) const {
    if (setParent)
        instance->GetTransform()->SetParent(m_CacheParent, Keep::LocalPose);
    instance->GetGameObject()->SetActive(m_SetActiveStatus);
    shelf.Ready.push_back(instance);
}

ObjectCacheBase::Instance ObjectCacheBase::Take(Shelf& shelf) {
    // A copy that was returned under another parent may have been destroyed along with it.
    Instance instance;
    while (!instance && !shelf.Ready.empty()) {
        instance = shelf.Ready.front();
        shelf.Ready.pop_front();
    }
    return instance;
}

void ObjectCacheBase::DestroyReady(Shelf& shelf) {
    // Take skips destroyed copies, so a false reference here means that the shelf is empty.
    while (const Instance instance = Take(shelf))
        Destroy(instance->GetGameObject());
}
