/*
 * Starts a pool in two steps: it makes the start copies, unless the stored flag says that they
 * exist, and then makes them ready. It also lets derived pools copy a template while that is
 * inactive.
 */
#include "framework/core/pooling/object_pool.h"

#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Framework::Core::ObjectPooling {

void ObjectPool::Fields(FieldList& fields) {
    fields.Add("m_PreInstantiateOnBuild", m_PreInstantiateOnBuild);
    fields.Add("m_Instantiated", m_Instantiated);
}

void ObjectPool::Start() {
    if (!m_Instantiated)
        InstantiatePool();
    InitPool();
}

ObjectPool::Copy ObjectPool::Instantiate(const Copy& prefab) const {
    return Engine::Instantiate(prefab, GetTransform());
}

void ObjectPool::WhileInactive(const Copy& prefab, const std::function<void()>& make) {
    const Ref<GameObject> object = prefab->GetGameObject();
    const bool wasActive = object->IsActiveSelf();
    object->SetActive(false);
    try {
        make();
    } catch (...) {
        // The template must not stay inactive when `make` throws, so its state is restored before
        // the exception goes on.
        object->SetActive(wasActive);
        throw;
    }
    object->SetActive(wasActive);
}

} // namespace Orvalis::Framework::Core::ObjectPooling
