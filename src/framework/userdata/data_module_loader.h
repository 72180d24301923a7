#pragma once

#include "engine/serialization/field_list.h"
#include "framework/userdata/data_module.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quenwick::User::DataModules {

/// Keeps one kind of module: its stored text, the live module, and the way from every old version to the newest.
///
/// The stored version and text only ever change together, so they can be written out at any moment.
class DataModuleLoader {
public:
    static constexpr char DataSeparator = '@';

    struct VersionedModule {
        int Version = 0;
        std::shared_ptr<DataModule> Module;
    };

    virtual ~DataModuleLoader() = default;

    /// False for a module that lasts only as long as the session.
    virtual bool Serializable() const { return true; }
    /// A new module of that version, or null for an unknown one. Versions count from 1 without gaps.
    virtual std::shared_ptr<DataModule> GetDataModule(int version) const = 0;

    /// "<version>@<text>". Setting a malformed one throws, and so does a text under version 0, which nothing writes.
    std::string GetSimpleData() const;
    void SetSimpleData(std::string_view data);
    /// Version 0 means that nothing is stored.
    void SetStored(int version, std::string data);

    /// Builds the module from what is stored, in the newest version. With `unreadable` set, a field that cannot be
    /// read keeps its default and is passed there; otherwise it fails the load.
    Engine::Ref<DataModule> Load(bool compressed, const Engine::UnreadableField& unreadable = {});
    /// Takes the module's text anew if it is dirty or `force` is set, and says whether it did.
    bool Save(bool force, bool compressed);
    VersionedModule Migrate(std::shared_ptr<DataModule> oldData, int version) const;
    void Initialize(const IDataModuleProvider& dataModuleProvider) const;

private:
    int m_Version = 0;
    std::string m_Data;
    VersionedModule m_Current;
};

/// The loader of a module that has only ever had one version.
template <class TModule>
class SingleVersionLoader : public DataModuleLoader {
public:
    std::shared_ptr<DataModule> GetDataModule(int version) const override {
        return version == 1 ? std::make_shared<TModule>() : nullptr;
    }
};

} // namespace Quenwick::User::DataModules
