#pragma once

#include "engine/scene/game_object.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>

/// What every ObjectCache does, whatever its key and component.
class ObjectCacheBase : public Engine::Object {
public:
    /// With `createParent` new copies go under a new object called `name`, which `dontDestroy` keeps across scene
    /// loads. `setActiveStatus` is the state of a copy while it lies in the cache.
    void Initialize(const std::string& name, bool createParent, bool dontDestroy, bool setActiveStatus);

protected:
    using Instance = Engine::Ref<Engine::Component>;

    /// One key's template and its ready copies, the oldest first.
    struct Shelf {
        Instance Prefab;
        std::deque<Instance> Ready;
    };

    void Fill(Shelf& shelf, int count, bool newInstances, const std::function<void(const Instance&)>& onNew) const;
    void Put(Shelf& shelf, const Instance& instance, bool setParent) const;
    /// False if no copy is ready.
    static Instance Take(Shelf& shelf);
    static void DestroyReady(Shelf& shelf);

    Engine::Ref<Engine::Transform> m_CacheParent;
    bool m_HasCacheParent = false;

private:
    bool m_SetActiveStatus = false;
};

/// Ready copies of one template per key, made ahead of play. It does not track the copies that it has handed out.
///
/// `Get` and `Return` throw `std::out_of_range` for a key that was never allocated.
template <class NAME, class TYPE>
class ObjectCache : public ObjectCacheBase {
public:
    virtual void DeInitialize() { Clear(); }

    /// Tops the key up to `count` ready copies or, with `newInstances`, adds that many. A key keeps its first template.
    void Allocate(const NAME& name, const Engine::Ref<TYPE>& prefab, int count, bool newInstances) {
        if (!Find(name))
            m_Cache.emplace_back(name, Shelf{prefab, {}});
        Fill(name, count, newInstances);
    }

    /// The oldest ready copy, or else a new one.
    Engine::Ref<TYPE> Get(const NAME& name) {
        if (const Engine::Ref<TYPE> ready = TryGet(name))
            return ready;
        Fill(name, 1, true);
        return TryGet(name);
    }

    /// The oldest ready copy, or else a false reference.
    Engine::Ref<TYPE> TryGet(const NAME& name) {
        Shelf* shelf = Find(name);
        return shelf ? Take(*shelf).template As<TYPE>() : nullptr;
    }

    void Return(const NAME& name, const Engine::Ref<TYPE>& instance, bool setParent) {
        Put(At(name), instance, setParent);
    }

    /// Destroys the ready copies and forgets the templates.
    void Clear() {
        for (auto& [name, shelf] : m_Cache)
            DestroyReady(shelf);
        m_Cache.clear();
    }

protected:
    /// Once for every copy that the cache makes.
    virtual void OnNewInstance(const NAME& name, const Engine::Ref<TYPE>& newInstance) = 0;

private:
    void Fill(const NAME& name, int count, bool newInstances) {
        ObjectCacheBase::Fill(At(name), count, newInstances,
                              [&](const Instance& copy) { OnNewInstance(name, copy.template As<TYPE>()); });
    }

    Shelf* Find(const NAME& name) {
        const auto found = std::ranges::find_if(m_Cache, [&](const auto& entry) { return entry.first == name; });
        return found == m_Cache.end() ? nullptr : &found->second;
    }

    Shelf& At(const NAME& name) {
        if (Shelf* shelf = Find(name))
            return *shelf;
        throw std::out_of_range("The cache has no template for this key");
    }

    /// There are few keys, and this asks no more of them than equality.
    std::list<std::pair<NAME, Shelf>> m_Cache;
};
