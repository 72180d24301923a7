/*
 * Holds the player's modules behind the interface that the storages load and save through.
 * `UserData` passes that work on to its `UserDataManager`, and game code reads and changes the
 * modules through the public references.
 */
#pragma once

#include "game/data/user/user_data_storage.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quenwick::User {

namespace DataModules {
// Declared only, so that this header does not pull in the modules. Code that uses one includes its
// header.
class CommonUserData;
class CurrencyData;
class MiniNotificationsData;
class QuestUserData;
class SessionData;
class ShopUserData;
struct StatisticData;
} // namespace DataModules

class UserDataManager final : public DataModules::DataManager {
protected:
    bool CompressedModules() const override { return false; }
    void OnInitialize() override;
};

/// The player's data modules. The references are false until the first load, and every load replaces them.
class UserData final : public Engine::Object, public IUserDataSave {
public:
    void Load(std::string_view text) override;
    void Load(const DataModules::ModuleTexts& modules, const Engine::UnreadableField& unreadable) override;
    // Asks for a loader, not for loaded data: the local storage calls this while it sorts the
    // lines, before it loads any.
    bool HasModule(const std::string& key) override { return m_DataModules->HasLoader(key); }
    bool Save(std::string& text, bool force) override { return m_DataModules->Save(text, force); }
    // False tells the local storage to write nothing.
    bool Save(DataModules::ModuleTexts& modules, bool force) override { return m_DataModules->Save(modules, force); }

    // The salvage of a damaged file loads several times, so take these afresh after a load and
    // keep no copy across one.
    Engine::Ref<DataModules::CommonUserData> CommonData;
    Engine::Ref<DataModules::QuestUserData> QuestUserData;
    Engine::Ref<DataModules::MiniNotificationsData> MiniNotificationsData;
    Engine::Ref<DataModules::CurrencyData> CurrencyData;
    Engine::Ref<DataModules::ShopUserData> ShopUserData;
    Engine::Ref<DataModules::SessionData> SessionData;
    Engine::Ref<DataModules::StatisticData> StatisticData;
    Engine::Ref<DataModules::IDataModuleProvider> DataModuleProvider;

private:
    /// Fetches the references from the registry.
    void Initialize();

    std::shared_ptr<UserDataManager> m_DataModules = std::make_shared<UserDataManager>();
};

} // namespace Quenwick::User
