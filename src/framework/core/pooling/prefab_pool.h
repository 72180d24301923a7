#pragma once

#include "engine/core/globals.h"
#include "engine/serialization/codecs.h"
#include "framework/core/pooling/object_pool.h"

#include <concepts>
#include <deque>
#include <unordered_map>
#include <vector>

namespace Orvalis::Framework::Core::ObjectPooling {

/// The start copies of one template.
struct PrefabInstanceCollection {
    void Fields(Engine::FieldList& fields);

    int PrefabId = 0;
    std::vector<Engine::Ref<Engine::GameObject>> Instances;
};

/// What every PrefabPool does, whatever its component. A template's key is the hash of its name.
class PrefabPoolBase : public ObjectPool {
public:
    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    void InstantiatePool() override;
    /// Throws if two templates have the same key.
    void InitPool() override;
    PrefabInstanceCollection InitPrefab(const Copy& prefab);

    /// Deactivates the copy and takes it back: at once, or in the next frame.
    void Release(const Copy& instance);
    void ReleaseInactive(const Copy& instance) { StartRoutine(ReleaseNextFrame(instance)); }
    /// Takes the copy back as it is.
    void Push(const Copy& instance);

    int PreloadCount = 0;

protected:
    virtual std::vector<Copy> GetPrefabs() const = 0;
    virtual void ResetCopy(const Copy& copy) = 0;

    Copy Create(const Copy& prefab);
    Engine::Ref<Engine::GameObject> Take(const Copy& prefab);
    static void Place(const Copy& copy, const Copy& prefab, const Engine::Ref<Engine::Transform>& parent);

private:
    void AddReady(const PrefabInstanceCollection& collection);
    Engine::Task<> ReleaseNextFrame(Copy instance);

    std::unordered_map<int, std::deque<Engine::Ref<Engine::GameObject>>> m_poolDict;
    std::vector<PrefabInstanceCollection> m_instanceCollection;
};

/// Pools copies of several templates.
template <std::derived_from<Interfaces::IIdentificable> T>
class PrefabPool : public PrefabPoolBase {
public:
    /// The pool of this `T` that awoke last.
    static Engine::Ref<PrefabPool> Instance() { return Engine::Global<Engine::Ref<PrefabPool>>(); }

    void Fields(Engine::FieldList& fields) override {
        PrefabPoolBase::Fields(fields);
        fields.Add("EffectsPrefabs", EffectsPrefabs);
    }

    /// An inactive copy, still under the pool.
    Engine::Ref<T> GetEffect(const Engine::Ref<T>& prefab) { return Take(prefab)->template GetComponent<T>(); }
    /// An active copy at the parent's origin, with the template's scale.
    Engine::Ref<T> GetEffect(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent) {
        const Engine::Ref<T> effect = GetEffect(prefab);
        Place(effect, prefab, parent);
        return effect;
    }
    /// A new copy under the pool, reset and keyed; it is active if the template is.
    Engine::Ref<T> CreateInstance(const Engine::Ref<T>& prefab) { return Create(prefab).template As<T>(); }

    std::vector<Engine::Ref<T>> EffectsPrefabs;

protected:
    void Awake() override { Engine::Global<Engine::Ref<PrefabPool>>() = this; }

    /// For every new copy, and every one that comes back.
    virtual void ResetInstance(const Engine::Ref<T>& insatnce) = 0;

private:
    std::vector<Copy> GetPrefabs() const override { return {EffectsPrefabs.begin(), EffectsPrefabs.end()}; }
    void ResetCopy(const Copy& copy) override { ResetInstance(copy.template As<T>()); }
};

} // namespace Orvalis::Framework::Core::ObjectPooling
