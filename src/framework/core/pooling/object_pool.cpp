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

ObjectPool::Copy ObjectPool::InstantiateInactive(const Copy& prefab) const {
    prefab->GetGameObject()->SetActive(false);
    const Copy copy = Instantiate(prefab, GetTransform());
    prefab->GetGameObject()->SetActive(true);
    return copy;
}

} // namespace Orvalis::Framework::Core::ObjectPooling
