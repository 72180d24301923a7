#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/namespaces.h"
#include "game/data/user/user_data.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Quenwick::User {

/// The owner of the player's data. Code changes a module and then calls `Save`; nothing is saved on pause or quit.
///
/// A save that could not be stored (a full disk) is owed, and so are the preferences and the reminders that could not
/// be: they are tried again every few seconds while the game runs, at once when the player comes back to the game, and
/// last when the game ends, however it ends. Nothing else is stored then: only what was already tried.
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
    /// Tries an owed save again, now and then.
    void OnUpdate() override;
    void ApplicationPause(bool paused) override;
    void ApplicationFocus(bool focused) override;
    /// Stores what is owed: every way out of the game comes here (`Engine::Application::End`). What cannot be
    /// stored ends the launch as a failure, so that the program's status tells of the loss.
    void OnApplicationQuit() override;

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
    /// A file that a refused write left owed.
    struct Debt {
        std::string_view Saved;   ///< What the log says once it is written,
        std::string_view Unsaved; ///< once more it is refused,
        std::string_view Lost;    ///< or when the game ends without it.
        std::string_view Tries;   ///< Names the refusals that the log leaves out.
        std::function<bool()> IsOwed;
        std::function<void()> Write; ///< Throws a refusal.
    };

    /// The save first, then the preferences, then the reminders.
    std::vector<Debt> Debts() const;
    void WriteOwed();

    std::shared_ptr<UserData> m_Data = std::make_shared<UserData>();
    Engine::Ref<IUserDataStorage> m_UserDataStorage;
    double m_NextTry = 0;               ///< In real seconds.
    Engine::LimitedWarnings m_Refusals; ///< Of the tries again; a full disk refuses each.
};

} // namespace Quenwick::User
