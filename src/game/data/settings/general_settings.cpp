/*
 * Reads the game-wide tuning and checks it in two steps. OnAfterDeserialize looks only at the
 * object's own values and throws when a table is empty or a count is out of range. OnLoaded deals
 * with references to other settings, where a bad skin costs only its own entry and not the whole
 * object.
 */
#include "game/data/settings/general_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;

namespace Quenwick::Settings {
namespace {
/// Some six times the shipped row of 31, and more tiles than a skin screen would ever scroll through.
constexpr int kMostPlatforms = 200;
// Bounds the list as it was read, including skins that OnLoaded may leave out.
constexpr std::size_t kMostSkins = 500;
} // namespace

void GeneralSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("PackageName", PackageName);
    fields.Add("StoreUrlBase", StoreUrlBase);
    fields.Add("MapSceneId", MapSceneId);
    fields.Add("FightScreenId", FightScreenId);
    fields.Add("AdPlacementInterstitial", AdPlacementInterstitial);
    fields.Add("AdPlacementWinCoinsMultiplication", AdPlacementWinCoinsMultiplication);
    fields.Add("AdPlacementRevive", AdPlacementRevive);
    fields.Add("AdPlacementUpgrade", AdPlacementUpgrade);
    fields.Add("AdDefaultCategory", AdDefaultCategory);
    fields.Add("StartingCharacterID", StartingCharacterID);
    fields.Add("CharacterSkins", CharacterSkins);
    // Shares of the row: with the defaults and 31 platforms, the weakest kick reaches 0.1 * 31 =
    // 3.1 platforms and a perfect run without upgrades 0.5 * 31 = 15.5.
    fields.Add("MinFinalThrowDistanceDelta", MinFinalThrowDistanceDelta);
    fields.Add("MaxFinalThrowNoBonusDistanceDelta", MaxFinalThrowNoBonusDistanceDelta);
    fields.Add("MaxFinalThrowRandomExtraDelta", MaxFinalThrowRandomExtraDelta);
    fields.Add("MaxSpeedUpgradeBonus", MaxSpeedUpgradeBonus);
    fields.Add("FinalPlatformsCount", FinalPlatformsCount);
    // With the defaults the multipliers run from 1 in steps of 0.1, so the last of 31 platforms
    // has 1 + 30 * 0.1 = 4.
    fields.Add("PlatformMultiplierStart", PlatformMultiplierStart);
    fields.Add("PlatformMultiplierAddition", PlatformMultiplierAddition);
    fields.Add("ClearAdUpgradeTierTimeSpan", ClearAdUpgradeTierTimeSpan);
    fields.Add("AdLockFreeUpgrades", AdLockFreeUpgrades);
    fields.Add("UnlockCountUntilAdLock", UnlockCountUntilAdLock);
    fields.Add("UpdatesKickForce", UpdatesKickForce);
    fields.Add("UpdatesMaxMultiplier", UpdatesMaxMultiplier);
    fields.Add("UpdatesRunSpeed", UpdatesRunSpeed);
}

void GeneralSettings::OnAfterDeserialize() {
    SettingObject::OnAfterDeserialize();
    for (const auto* track : {&UpdatesKickForce, &UpdatesMaxMultiplier, &UpdatesRunSpeed}) {
        // UserUpdateTier asks its table for a current tier even on a complete track, so there must
        // be one to return.
        if (track->GetTierCount() == 0)
            throw std::invalid_argument("Each of the three upgrade tables needs at least one tier");
    }
    // The final row needs at least one platform to land on.
    RequireWithin("FinalPlatformsCount", FinalPlatformsCount, 1, kMostPlatforms);
    if (CharacterSkins.size() > kMostSkins)
        throw std::invalid_argument(fmt::format("CharacterSkins holds at most {} skins", kMostSkins));
}

void GeneralSettings::OnLoaded() {
    LeaveOutMissing(CharacterSkins, &::Settings::CharacterSkinSetting::CharacterID, *this, "the skin",
                    &::Settings::PlayerCharacterSettingsID::CanBePlayed, "whose theme or its final enemy is missing");
}

} // namespace Quenwick::Settings
