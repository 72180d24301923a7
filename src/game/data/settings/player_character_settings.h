#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "game/data/settings/level_theme_settings.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Settings {

/// A playable character, which the player knows as a skin.
struct PlayerCharacterSettings final : Quenwick::Settings::SettingObject {
    /// For the player. The asset's own name is `GetName`.
    std::string Name;
    Engine::Ref<Engine::Sprite> Icon;
    /// The animated model.
    Utils::AssetReferenceAuto AnimationManagerPrefab;
    LevelThemeSettingsID CharacterThemeID;
    Music::AudioActionSettingsId StartTauntSFX;
    Music::AudioActionSettingsId KickSFX;
    Music::AudioActionSettingsId KickHitSFX;
    Music::AudioActionSettingsId WeaponSFX;
    Music::AudioActionSettingsId WeaponMissSFX;

    void Fields(Engine::FieldList& fields) override;
};

class PlayerCharacterSettingsCollection final : public Quenwick::Settings::SettingsCollection<PlayerCharacterSettings> {
};

class PlayerCharacterSettingsID
    : public Quenwick::Settings::SettingsIDOf<PlayerCharacterSettings, PlayerCharacterSettingsCollection> {
public:
    using SettingsIDOf::SettingsIDOf;

    /// Whether the character can be played: its settings, its theme and the theme's final enemy are all there. What
    /// is missing is logged.
    bool CanBePlayed() const;
    /// The settings of a character that can be played. For one that cannot, throws what `Require` throws for the
    /// first setting that is missing.
    Engine::Ref<PlayerCharacterSettings> RequirePlayable() const;
};

/// An entry of the skin price list.
struct CharacterSkinSetting {
    /// Whether the skin screen shows it.
    bool Enabled = true;
    PlayerCharacterSettingsID CharacterID;
    /// In coins. Every new player owns the skins that cost nothing.
    int Price = 0;
    /// Its place on the skin screen.
    int Order = 0;

    void Fields(Engine::FieldList& fields);
};

} // namespace Settings
