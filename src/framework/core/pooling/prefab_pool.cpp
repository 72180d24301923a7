/*
 * Pools copies of several templates, with one queue per key. InstantiatePool makes the start
 * copies as lists, which are stored fields; InitPool turns those lists into the queues used in
 * play, so it has to come second. Take removes a copy from its template's queue or makes a new
 * one, and Release or Push puts it back under the key that the copy carries.
 */
#include "framework/core/pooling/prefab_pool.h"

#include "engine/core/waits.h"
#include "engine/scene/rect_transform.h"
#include "engine/serialization/bounds.h"
#include "framework/core/helpers/string_helper.h"

#include <stdexcept>

using namespace Engine;
using Orvalis::Framework::Core::Interfaces::IIdentificable;

namespace Orvalis::Framework::Core::ObjectPooling {

namespace {

// The key depends on the name alone, so renaming a template parts it from the copies that were
// keyed before.
int KeyOf(const Ref<Component>& prefab) {
    return StringHelper::GetDeterministicHashCode(prefab->Name());
}

} // namespace

void PrefabInstanceCollection::Fields(FieldList& fields) {
    fields.Add("PrefabId", PrefabId);
    fields.Add("Instances", Instances);
}

void PrefabPoolBase::Fields(FieldList& fields) {
    ObjectPool::Fields(fields);
    fields.Add("PreloadCount", PreloadCount);
    fields.Add("m_instanceCollection", m_instanceCollection);
}

void PrefabPoolBase::OnAfterDeserialize() {
    RequireWithin("PreloadCount", PreloadCount, 0, kMostStartCopies);
}

void PrefabPoolBase::InstantiatePool() {
    m_instanceCollection.clear();
    for (const Copy& prefab : GetPrefabs())
        m_instanceCollection.push_back(InitPrefab(prefab));
    m_Instantiated = true;
}

void PrefabPoolBase::InitPool() {
    m_poolDict.clear();
    for (const PrefabInstanceCollection& collection : m_instanceCollection)
        AddReady(collection);
}

PrefabInstanceCollection PrefabPoolBase::InitPrefab(const Copy& prefab) {
    PrefabInstanceCollection collection{.PrefabId = KeyOf(prefab)};
    WhileInactive(prefab, [&] {
        for (int i = 0; i < PreloadCount; ++i)
            collection.Instances.push_back(Create(prefab)->GetGameObject());
    });
    return collection;
}

void PrefabPoolBase::AddReady(const PrefabInstanceCollection& collection) {
    const auto& [key, instances] = collection;
    // An existing queue is left untouched and reported as false, so a duplicate key throws instead
    // of mixing the copies of two templates.
    if (!m_poolDict.try_emplace(key, instances.begin(), instances.end()).second)
        throw std::invalid_argument("Two templates of the pool " + Name() + " have the same key");
}

void PrefabPoolBase::Release(const Copy& instance) {
    instance->GetGameObject()->SetActive(false);
    instance->GetTransform()->SetParent(GetTransform());
    Push(instance);
}

// The copy is passed by value because the coroutine outlives the call: a reference parameter could
// dangle after the wait.
Task<> PrefabPoolBase::ReleaseNextFrame(Copy instance) {
    co_await NextFrame();
    Release(instance);
}

void PrefabPoolBase::Push(const Copy& instance) {
    ResetCopy(instance);
    // The template is not known here, so the key is read from the copy. A key without a queue gets
    // a new one.
    m_poolDict[instance.As<IIdentificable>()->Id()].push_back(instance->GetGameObject());
}

PrefabPoolBase::Copy PrefabPoolBase::Create(const Copy& prefab) {
    const Copy copy = Instantiate(prefab);
    ResetCopy(copy);
    copy.As<IIdentificable>()->SetId(KeyOf(prefab));
    return copy;
}

Ref<GameObject> PrefabPoolBase::Take(const Copy& prefab) {
    const int key = KeyOf(prefab);
    // A template met for the first time gets its start copies now. With a PreloadCount of 0 that
    // is an empty queue, and the branch below makes the one copy needed.
    if (!m_poolDict.contains(key))
        AddReady(InitPrefab(prefab));

    std::deque<Ref<GameObject>>& ready = m_poolDict.at(key);
    if (ready.empty()) {
        Ref<GameObject> copy;
        WhileInactive(prefab, [&] { copy = Create(prefab)->GetGameObject(); });
        return copy;
    }
    const Ref<GameObject> copy = ready.front();
    ready.pop_front();
    return copy;
}

void PrefabPoolBase::Place(const Copy& copy, const Copy& prefab, const Ref<Transform>& parent) {
    const Ref<Transform>& transform = copy->GetTransform();
    transform->SetParent(parent);
    // A used copy may come back with another scale and position, so both are set anew.
    transform->SetLocalScale(prefab->GetTransform()->LocalScale());
    transform->SetLocalPosition(Vector3(0));
    copy->GetGameObject()->SetActive(true);
    if (const Ref<RectTransform> rect = transform.As<RectTransform>())
        rect->SetAnchoredPosition(Vector2(0));
}

} // namespace Orvalis::Framework::Core::ObjectPooling
