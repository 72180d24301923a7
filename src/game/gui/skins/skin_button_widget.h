/*
 * Declares a skin tile that knows which character it stands for but not what a tap should do. The
 * owner hands in an id and a delegate, and the tile calls that delegate with itself, so one
 * handler can serve all the tiles and read the id from the one it gets.
 */
#pragma once

#include "engine/core/delegate.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "game/data/settings/player_character_settings.h"

#include <utility>

namespace Engine {
class Button;
class Image;
class ParticleSystem;
} // namespace Engine

namespace Gui::Widgets {

/// The tile of one skin. A locked one is dimmed and cannot be tapped.
class SkinButtonWidget final : public Framework::Screens::ScreenWidget,
                               public Framework::Core::IInitializable<>,
                               public Framework::Core::IStarteable {
public:
    using CharacterID = Settings::PlayerCharacterSettingsID;
    using ClickAction = Engine::Delegate<Engine::Ref<SkinButtonWidget>>;

    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnStart() override {}

    const CharacterID& CharacterSettingsID() const { return m_CharacterSettingsID; }
    // Changes the id alone. The icon and the click action stay as they were, unlike with
    // SetCharacterID.
    void SetCharacterSettingsID(CharacterID id) { m_CharacterSettingsID = std::move(id); }
    /// Also shows the character's icon.
    void SetCharacterID(CharacterID id, ClickAction onClickAction);

    // Keeps the button, the icon's colour and the question icon, if there is one, in step.
    void SetUnlocked(bool unlocked);
    /// Whether it is drawn as the selected one.
    void SetActive(bool active);
    // The task ends with the scale punch, so a caller can wait for it before going on.
    Engine::Task<> AnimateUnlock();

private:
    void OnButtonClick() { m_OnClickAction(this); }

    Engine::Ref<Engine::Image> m_Frame;
    Engine::Ref<Engine::Sprite> m_DefaultFrame;
    Engine::Ref<Engine::Sprite> m_SelectedFrame;
    Engine::Ref<Engine::Image> m_SkinIcon;
    Engine::Ref<Engine::Image> m_QuestionIcon; ///< May be false.
    Engine::Ref<Engine::Button> m_Button;
    // The local scale of the tile while it is selected, where 1 is the scale of the others.
    float m_SelectedSize = 1;
    Engine::Ref<Engine::Sprite> m_LockedSprite;
    Engine::Ref<Engine::ParticleSystem> m_UnlockTwinkles;

    CharacterID m_CharacterSettingsID;
    ClickAction m_OnClickAction;
};

} // namespace Gui::Widgets
