#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/shell/debug/key_action.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Gameplay {
class GameplayDirector;
}

namespace Orvalis::Framework::Screens::Core {
class IScreenHolder;
}

namespace Quenwick::User {
class User;
namespace DataModules {
class UserUpdateTier;
}
} // namespace Quenwick::User

namespace Orvalis::Game::Service {

class InstaCodesScreenView;

/// Owns a scene's debug actions and the menu that lists them. In tester mode the menu opens from the options screen,
/// or with a finger in each top corner.
class DebugService final : public Engine::Object,
                           public Framework::Core::IInitializable<>,
                           public Framework::Core::IUpdateable {
public:
    class ServerTimeServiceDebug;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnUpdate() override;

    /// Adds a button at the end of its group, and a new group after the others. Names may repeat.
    void RegisterGenericKey(const std::string& group, std::string name, Engine::Action callback);
    template <class T>
    void RegisterGenericKey(const std::string& group, std::string name,
                            std::type_identity_t<Engine::Delegate<T>> callback, T data1) {
        Register(group, std::make_shared<GenericKeyAction<T>>(std::move(name), std::move(callback), std::move(data1)));
    }
    void RemoveGroup(const std::string& group);
    /// None outside tester mode.
    std::vector<KeyGroup> GetGroups() const;

    /// Opens the menu, or closes it if it is open.
    void ShowScreen() { ToggleDebug(); }
    /// Replaces the menu's line of feedback.
    void LogOnScreen(const std::string& text);

private:
    void Register(const std::string& group, std::shared_ptr<KeyAction> action);
    void RegisterGameKeys();
    void ReadTesterMode();

    bool IsMenuShown() const;
    void ToggleDebug();
    Engine::Task<> LoadScreen();

    void ClearAllData();
    void LockSkins();
    void UnlockSkins();
    void AddGold(int amount);
    void ResetTier(Engine::Ref<Quenwick::User::DataModules::UserUpdateTier> track);
    void SetRevive(bool possible);
    void ShowInternetPopup();
    void SetFps(int rate);

    std::vector<KeyGroup> m_Groups;
    bool m_KeysEnabled = false;
    Engine::Ref<InstaCodesScreenView> m_InstaCodesScreen;
    Engine::Task<> m_Loading;
    Engine::Ref<Framework::Core::IContext> m_Context;
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Gameplay::GameplayDirector> m_GameplayDirector; ///< Only the main scene has one.
    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    std::shared_ptr<ServerTimeServiceDebug> m_ServerTimeDebug;
};

} // namespace Orvalis::Game::Service
