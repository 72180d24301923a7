#pragma once

#include "framework/core/dependencies/dependency_locator.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/local_storage.h"
#include "game/data/user/user.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/game_types.h"
#include "support/engine_test.h"

#include <filesystem>
#include <memory>

namespace Testing {

/// The shipped settings and a user whose save file lies in the test's folder, without the rest of the game.
class UserTest : public EngineTest {
protected:
    using Storage = Quenwick::User::UserDataLocalStorage;

    UserTest() {
        Orvalis::Game::RegisterGameTypes();
        Quenwick::Settings::SettingsManager::LoadSetting(0);
        LoadUser();
    }

    /// Replaces the user by one who knows only what the save file holds, as a new launch does.
    void LoadUser() {
        const auto locator = std::make_shared<Framework::Core::DependencyLocator>();
        locator->Register(m_Storage = std::make_shared<Storage>());
        m_User = Quenwick::User::User::CreateUser();
        m_User->Initialize(std::make_shared<Framework::Core::LocatorContext>(locator));
        Await(m_User->InitAsync());
    }

    Quenwick::User::UserData& Data() const { return *m_User->Data(); }
    Quenwick::User::DataModules::CommonUserData& Common() const { return *Data().CommonData; }

    static std::filesystem::path SavePath() {
        return Quenwick::User::LocalStorage::GetFilePathFromId(Storage::kFileId);
    }

    std::shared_ptr<Storage> m_Storage;
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Testing
