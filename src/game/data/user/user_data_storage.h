#pragma once

#include "engine/core/task.h"
#include "framework/userdata/data_manager.h"

#include <string>
#include <string_view>

namespace Quenwick::User {

/// The player's data as a storage sees it. The operations are those of `DataModules::DataManager`.
class IUserDataSave {
public:
    virtual ~IUserDataSave() = default;

    virtual void Load(std::string_view text) = 0;
    /// With `unreadable` set, a field that cannot be read keeps its default and is passed there.
    virtual void Load(const DataModules::ModuleTexts& modules, const Engine::UnreadableField& unreadable) = 0;
    virtual bool HasModule(const std::string& key) = 0;
    virtual bool Save(std::string& text, bool force) = 0;
    virtual bool Save(DataModules::ModuleTexts& modules, bool force) = 0;
};

/// Where the player's data is kept.
class IUserDataStorage {
public:
    virtual ~IUserDataStorage() = default;

    virtual Engine::Task<> Load(Engine::Ref<IUserDataSave> userDataSave) = 0;
    /// Stores nothing if nothing changed, unless forced.
    virtual void Save(IUserDataSave& userDataSave, bool force) = 0;
    virtual void Clear() = 0;

    /// Whether the last save could not be stored. What it held is owed: the next save stores everything anew, and
    /// `WriteOwed` tries it again by itself.
    virtual bool IsWriteOwed() const = 0;
    /// Stores what is owed as that save held it, so that nothing is stored that no save asked for. A refusal is thrown,
    /// and it stays owed.
    virtual void WriteOwed() = 0;
};

} // namespace Quenwick::User
