#pragma once

#include "engine/core/log.h"
#include "engine/serialization/codecs.h"
#include "framework/core/pooling/object_pool.h"

#include <deque>
#include <functional>
#include <vector>

namespace Orvalis::Framework::Core::ObjectPooling {

/// What every MonoPool does, whatever its component.
class MonoPoolBase : public ObjectPool {
public:
    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    void InstantiatePool() override;
    void InitPool() override;
    void IncreasePool(int number);

    int InitPoolSize = 0;

protected:
    using CopyAction = std::function<void(const Engine::Ref<Engine::GameObject>&)>;

    virtual Copy GetPrefab() const = 0;

    bool IsEmpty() const { return m_Pool.empty(); }
    Engine::Ref<Engine::GameObject> Take(const Engine::Ref<Engine::Transform>& parent, const CopyAction& setUp);
    void Put(const Engine::Ref<Engine::GameObject>& copy, const CopyAction& cleanUp);

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_Instances;
    std::deque<Engine::Ref<Engine::GameObject>> m_Pool;
};

/// Pools copies of one template, and grows by 500 whenever it runs dry.
template <class T>
class MonoPool : public MonoPoolBase {
public:
    using Callback = std::function<void(const Engine::Ref<T>&)>;

    void Fields(Engine::FieldList& fields) override {
        MonoPoolBase::Fields(fields);
        fields.Add("Prefab", Prefab);
    }

    /// An active copy under `parent`. The callback, if there is one, takes the place of SetupAction.
    Engine::Ref<T> Get(const Engine::Ref<Engine::Transform>& parent) {
        return TakeCell(parent, std::bind_front(&MonoPool::SetupAction, this));
    }
    Engine::Ref<T> Get(const Engine::Ref<Engine::Transform>& parent, const Callback& iniFunction) {
        if (IsEmpty())
            Engine::LogInfo("Increase pool");
        return TakeCell(parent, iniFunction);
    }

    void Release(const Engine::Ref<T>& cell) { Release(cell, std::bind_front(&MonoPool::CleanupAction, this)); }
    /// The callback takes the place of CleanupAction. Anything that is not a `T` is ignored.
    void Release(const Engine::Ref<Engine::Object>& cell, const Callback& celanupAction) {
        if (const Engine::Ref<T> own = cell.As<T>())
            Put(own->GetGameObject(), OnCell(celanupAction));
    }

    Engine::Ref<T> Prefab;

protected:
    virtual void CleanupAction(const Engine::Ref<T>& /*celar*/) {}
    virtual void SetupAction(const Engine::Ref<T>& /*celar*/) {}

private:
    Copy GetPrefab() const override { return Prefab; }

    Engine::Ref<T> TakeCell(const Engine::Ref<Engine::Transform>& parent, const Callback& setUp) {
        return Take(parent, OnCell(setUp))->template GetComponent<T>();
    }
    static CopyAction OnCell(const Callback& callback) {
        return [callback](const Engine::Ref<Engine::GameObject>& copy) { callback(copy->GetComponent<T>()); };
    }
};

} // namespace Orvalis::Framework::Core::ObjectPooling
