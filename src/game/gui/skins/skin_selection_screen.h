#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"
#include "game/data/settings/player_character_settings.h"

#include <vector>

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
} // namespace Engine

namespace Gameplay {
class CameraManager;
class GameplayDirector;
class LevelDirector;
} // namespace Gameplay

namespace Gui::Widgets {
class SkinButtonWidget;
}

namespace Quenwick::User {
class User;
}

namespace Gui::Screens {

/// Switches between the unlocked skins, with the character in close-up. Its buy button always sells the cheapest
/// locked skin, which is put on at once.
class SkinSelectionScreen final : public Framework::Screens::ScreenView<SkinSelectionScreen>,
                                  public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

private:
    using SkinButton = Engine::Ref<Widgets::SkinButtonWidget>;

    Engine::Task<> OnSetupBeforeShow() override;
    Engine::Task<> OnFadeIn() override;
    Engine::Task<> OnFadeOut() override;
    Engine::Task<> Slide(bool shown);

    void SetupSkins();
    void FitSkinsView();
    /// Scrolls the selected tile, if any, into view.
    void RevealActiveWidget();
    void RefreshPage();
    /// False for a skin that is not enabled.
    SkinButton FindButton(const Settings::PlayerCharacterSettingsID& id) const;
    void SetActiveWidget(const SkinButton& widget);

    void OnCharacterSelected(const SkinButton& widget);
    Engine::Task<> OnBuyClicked();
    /// If it fails, the page shows the player's data as it is then and can be used again.
    Engine::Task<> LoadCharacterTask(Settings::PlayerCharacterSettingsID id);

    Engine::Ref<Engine::RectTransform> m_Panel;
    /// It closes the screen through a widget of its own.
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_BuyPrice;
    /// Scrolls the tiles, which lie in a child of its own.
    Engine::Ref<Engine::ScrollView> m_SkinsView;
    /// Copied once for each skin, beside itself, and then switched off.
    SkinButton m_SkinButtonTemplate;
    Music::AudioActionSettingsId m_NewSkinUnlockBoughtSound;
    Music::AudioActionSettingsId m_NotEnoughCoinsSound;

    Engine::Ref<Gameplay::GameplayDirector> m_GameplayDirector;
    Engine::Ref<Gameplay::LevelDirector> m_LevelDirector;
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Gameplay::CameraManager> m_CameraManager;
    std::vector<Settings::CharacterSkinSetting> m_CharacterSkins;
    std::vector<SkinButton> m_SkinButtons;
    SkinButton m_ActiveWidget;
    bool m_LoadingChar = false;
};

} // namespace Gui::Screens
