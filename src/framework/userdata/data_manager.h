#pragma once

#include "framework/userdata/data_module_loader.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quenwick::User::DataModules {

/// A module's ID and its "<version>@<text>".
struct ModuleText {
    std::string Id;
    std::string Text;
};
using ModuleTexts = std::vector<ModuleText>;

/// The registry of a player's data modules. It turns them into text and back, and never touches a file.
///
/// The text form has one line "<id>#<version>@<text>" for each saved module, in the order of registration.
class DataManager : public Engine::Object, public IDataModuleProvider {
public:
    static constexpr char ModuleSeparator = '#';

    /// Throws for an ID that holds a separator, and for a second loader of the same ID or class.
    void AddLoader(const std::string& id, std::unique_ptr<DataModuleLoader> loader);
    /// Has the loaders registered, once. Loading does this by itself.
    void Initialize();

    /// Gives every saved module if any module is dirty or `force` is set; else empties `data` and returns false.
    bool Save(std::string& data, bool force);
    bool Save(ModuleTexts& data, bool force);

    /// Replaces every module. One that `data` lacks is built from what its loader last stored, unless `data` is empty:
    /// then all start anew. Throws for anything that cannot be read, except, with `unreadable` set, a field: that keeps
    /// its default and is passed there as "<module ID>.<field>".
    void LoadData(std::string_view data);
    void LoadData(const ModuleTexts& data, const Engine::UnreadableField& unreadable = {});
    /// Forgets what is stored, so that the next load makes every module new.
    void ClearModules();
    /// Whether a loader is registered under that ID. Registers the loaders first.
    bool HasLoader(const std::string& id);

    /// Splits at CR LF, CR and LF. A blank text has no lines.
    static std::vector<std::string> GetLines(std::string_view str, bool removeEmptyLines);

protected:
    virtual bool CompressedModules() const = 0;
    /// Registers the loaders with `AddLoader`.
    virtual void OnInitialize() = 0;

private:
    struct Entry {
        std::string Id;
        std::unique_ptr<DataModuleLoader> Loader;
    };

    Engine::Ref<DataModule> GetModule(std::type_index type) const override;
    DataModuleLoader* FindLoader(const std::string& id) const;
    bool SaveInternal(bool force, bool compressed);
    ModuleTexts GetModulesData() const;
    void LoadDataInternal(bool compressed, const Engine::UnreadableField& unreadable);

    std::vector<Entry> m_Loaders;
    std::unordered_map<std::type_index, Engine::Ref<DataModule>> m_DataModules;
    bool m_Initialized = false;
};

} // namespace Quenwick::User::DataModules
