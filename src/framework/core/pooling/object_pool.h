#pragma once

#include "engine/scene/game_object.h"

#include <functional>

namespace Orvalis::Framework::Core::Interfaces {

class IObjectPool {};

/// A pooled copy that remembers the key of its template.
class IIdentificable {
public:
    virtual ~IIdentificable() = default;

    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

} // namespace Orvalis::Framework::Core::Interfaces

namespace Orvalis::Framework::Core::ObjectPooling {

struct PoolObject {
    bool m_InPool = false;
};

/// A component that keeps inactive copies as its children, and makes the first of them when it starts.
class ObjectPool : public Engine::Component, public Interfaces::IObjectPool {
public:
    /// The most copies that content may have a pool make at its start.
    static constexpr int kMostStartCopies = 1000;

    void Fields(Engine::FieldList& fields) override;

    virtual bool PreInstantiateInBuild() const { return m_PreInstantiateOnBuild; }
    /// Makes the start copies. Not called at the start if they were stored with the scene.
    virtual void InstantiatePool() = 0;
    /// Makes the start copies ready.
    virtual void InitPool() = 0;

protected:
    using Copy = Engine::Ref<Engine::Component>;

    void Start() override;

    /// A copy under the pool, as active as the template is.
    Copy Instantiate(const Copy& prefab) const;
    /// Runs `make` with the template's object inactive, so that the copies it makes come into being inactive and run
    /// no hook before their first use. Afterwards the template is as active as it was: one kept hidden stays hidden.
    static void WhileInactive(const Copy& prefab, const std::function<void()>& make);

    bool m_Instantiated = false;

private:
    bool m_PreInstantiateOnBuild = false;
};

} // namespace Orvalis::Framework::Core::ObjectPooling
