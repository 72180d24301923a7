#pragma once

#include "framework/core/components/pointer_event_listener.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Engine {
class Button;
}

namespace Game::Services {
class GameSceneService;
}

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Gui {

/// The bottom of the main scene's stack, over the live level. Each of its buttons is optional.
class MainMenuScreen final : public Framework::Screens::ScreenView<MainMenuScreen>,
                             public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    /// The start area. The menu itself does not listen to it; the gameplay director does.
    const Engine::Ref<Utils::PointerEventListener>& StartGamePointerListener() const {
        return m_StartGamePointerListener;
    }
    const Engine::Ref<Engine::Button>& GameButton() const { return m_GameButton; }

    /// Opens the map on top of the main scene. A failure is reported as unobserved.
    void LoadMapScene() { VisitMap().Forget(); }

private:
    void OnShow(bool /*isOnTop*/) override { RefreshSkinNotification(); }
    void RefreshSkinNotification();

    void Quests();
    void Options();
    void Shop();
    void SkinSelection();
    Engine::Task<> VisitMap();

    /// The test button: each press logs the state of the ads and tries the next of their calls.
    void AdsTest();
    void PrintAdsInfo() const;

    Engine::Ref<Utils::PointerEventListener> m_StartGamePointerListener;
    Engine::Ref<Engine::Button> m_QuestsButton;
    Engine::Ref<Engine::Button> m_OptionsButton;
    Engine::Ref<Engine::Button> m_ShopButton;
    Engine::Ref<Engine::Button> m_AdsButton;
    Engine::Ref<Engine::Button> m_SkinSelection;
    /// Shown while the player can afford the next skin.
    Engine::Ref<Engine::GameObject> m_SkinAvailableNotification;
    Engine::Ref<Engine::Button> m_GameButton;
    Engine::Ref<Engine::Button> m_GameButtonMultiscene;

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<::Game::Services::GameSceneService> m_GameSceneService;
    Engine::Ref<Ads::IAdsService> m_AdsService;
    int m_AdsCounter = 0;
};

} // namespace Orvalis::Game::Gui
