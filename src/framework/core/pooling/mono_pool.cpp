/*
 * Lends out copies of a template and takes them back. Filling happens in two steps:
 * InstantiatePool makes the copies and keeps them in the serialized m_Instances, and InitPool then
 * queues them in m_Pool, from which Take and Put work. The queue itself is not serialized, so
 * InitPool has to run before the prepared copies can be lent.
 */
#include "framework/core/pooling/mono_pool.h"

#include "engine/serialization/bounds.h"

using namespace Engine;

namespace Orvalis::Framework::Core::ObjectPooling {

namespace {
constexpr int kGrowth = 500;
}

void MonoPoolBase::Fields(FieldList& fields) {
    ObjectPool::Fields(fields);
    fields.Add("InitPoolSize", InitPoolSize);
    fields.Add("m_Instances", m_Instances);
}

void MonoPoolBase::OnAfterDeserialize() {
    RequireWithin("InitPoolSize", InitPoolSize, 0, kMostStartCopies);
}

void MonoPoolBase::InstantiatePool() {
    m_Instances.clear();
    WhileInactive(GetPrefab(), [this] {
        for (int i = 0; i < InitPoolSize; ++i)
            m_Instances.push_back(Instantiate(GetPrefab())->GetGameObject());
    });
    m_Instantiated = true;
}

void MonoPoolBase::InitPool() {
    // This replaces the whole queue. Copies made by IncreasePool are not in m_Instances and drop
    // out of it, and copies on loan are queued again, so call it before lending begins.
    m_Pool.assign(m_Instances.begin(), m_Instances.end());
}

void MonoPoolBase::IncreasePool(int number) {
    WhileInactive(GetPrefab(), [this, number] {
        for (int i = 0; i < number; ++i)
            m_Pool.push_back(Instantiate(GetPrefab())->GetGameObject());
    });
}

Ref<GameObject> MonoPoolBase::Take(const Ref<Transform>& parent, const CopyAction& setUp) {
    // With 2 prepared copies both on loan, the third Take makes 500 more and leaves 499 waiting.
    if (m_Pool.empty())
        IncreasePool(kGrowth);
    const Ref<GameObject> copy = m_Pool.front();
    m_Pool.pop_front();

    copy->GetTransform()->SetParent(parent);
    // The set-up runs under the new parent but before activation, so the copy is ready when it
    // becomes active.
    setUp(copy);
    copy->SetActive(true);
    return copy;
}

void MonoPoolBase::Put(const Ref<GameObject>& copy, const CopyAction& cleanUp) {
    // Deactivating first means that the clean-up works on a copy no longer in use. It joins the
    // back of the queue, behind those that have waited longer.
    copy->SetActive(false);
    cleanUp(copy);
    copy->GetTransform()->SetParent(GetTransform());
    m_Pool.push_back(copy);
}

} // namespace Orvalis::Framework::Core::ObjectPooling
