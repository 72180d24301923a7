#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <typeindex>

namespace Quenwick::User::DataModules {

class IDataModuleProvider;

/// One concern of the player's data. Its `Fields` are what is saved; its loader owns it until the next load.
class DataModule : public Engine::Object {
public:
    /// Whether it changed since it was last written.
    bool Dirty() const { return m_Dirty; }
    void SetDirty(bool dirty) { m_Dirty = dirty; }
    void MarkAsDirty() { m_Dirty = true; }
    void Saved() { m_Dirty = false; }

    /// Called once all modules are loaded, so that it can look up the others.
    virtual void Initialize(const IDataModuleProvider&) {}

private:
    bool m_Dirty = false;
};

/// Implemented by every version of a module after the first.
class IDataMigration {
public:
    virtual ~IDataMigration() = default;

    /// Fills this fresh module from the version before it.
    virtual void MigrateData(const DataModule& oldData) = 0;
};

class IDataModuleProvider {
public:
    virtual ~IDataModuleProvider() = default;

    /// The module of exactly that class. A miss is logged and gives a false reference.
    template <class TDataType>
    Engine::Ref<TDataType> Get() const {
        return GetModule(typeid(TDataType)).template As<TDataType>();
    }

private:
    virtual Engine::Ref<DataModule> GetModule(std::type_index type) const = 0;
};

} // namespace Quenwick::User::DataModules
