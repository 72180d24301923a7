#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/namespaces.h"
#include "game/data/user/user_data.h"

#include <memory>

namespace Quenwick::User {

/// The owner of the player's data. Code changes a module and then calls `Save`; nothing is saved on pause or quit.
class User final : public Engine::Component,
                   public Framework::Core::IInitializable<>,
                   public Framework::Core::IStarteable,
                   public Framework::Core::IUpdateable,
                   public Framework::Core::IApplicationState {
public:
    /// On an object of its own, which survives scene changes.
    static Engine::Ref<User> CreateUser();

    Engine::Ref<UserData> Data() const { return m_Data; }

    /// Takes the storage from the locator.
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override { m_UserDataStorage = nullptr; }
    void OnStart() override {}
    void OnUpdate() override {}
    void ApplicationPause(bool) override {}
    void ApplicationFocus(bool) override {}

    /// Loads the data. The settings must be loaded.
    Engine::Task<> InitAsync();
    /// A failure to write is thrown; the next save makes up for it.
    void Save(bool force = false);
    /// The same for a caller that has more to do: a failure is logged, so that a full disk does not stop the game.
    void SaveOrLog(bool force = false);
    /// Deletes what is stored, the preferences included. The modules in memory stay as they are.
    void ClearAllData();

    /// Gives a player who has no character yet the starting one and the free skins, and saves.
    void CheckInitSetup();
    /// Lets one temporary tier wear off each upgrade track.
    void DownscaleTempUpdateTiers();

private:
    std::shared_ptr<UserData> m_Data = std::make_shared<UserData>();
    Engine::Ref<IUserDataStorage> m_UserDataStorage;
};

} // namespace Quenwick::User
