/*
 * Lists the stored fields of a character and of a skin entry, and follows the chain from a
 * character's ID through its theme to the theme's final enemy, once as a question and once as a
 * demand.
 */
#include "game/data/settings/player_character_settings.h"

#include "engine/render/textures/sprite.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Settings {

void PlayerCharacterSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("Name", Name);
    fields.Add("Icon", Icon);
    fields.Add("AnimationManagerPrefab", AnimationManagerPrefab);
    fields.Add("CharacterThemeID", CharacterThemeID);
    fields.Add("StartTauntSFX", StartTauntSFX);
    fields.Add("KickSFX", KickSFX);
    fields.Add("KickHitSFX", KickHitSFX);
    fields.Add("WeaponSFX", WeaponSFX);
    fields.Add("WeaponMissSFX", WeaponMissSFX);
}

bool PlayerCharacterSettingsID::CanBePlayed() const {
    const auto character = GetSettings();
    // Each link is looked up only if the one before it was found, so a missing character gives
    // false and no null is followed.
    const auto theme = character ? character->CharacterThemeID.GetSettings() : nullptr;
    return theme && theme->FinalGuyID.IsValid();
}

Ref<PlayerCharacterSettings> PlayerCharacterSettingsID::RequirePlayable() const {
    const auto character = Require();
    // Asked for only so that a missing theme or enemy throws; the results are dropped.
    character->CharacterThemeID.Require()->FinalGuyID.Require();
    return character;
}

void CharacterSkinSetting::Fields(FieldList& fields) {
    fields.Add("Enabled", Enabled);
    fields.Add("CharacterID", CharacterID);
    fields.Add("Price", Price);
    fields.Add("Order", Order);
}

} // namespace Settings
