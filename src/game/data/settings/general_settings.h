#pragma once

#include "framework/core/time/serializable_time.h"
#include "framework/gameloop/scene_settings.h"
#include "game/data/settings/player_character_settings.h"
#include "game/data/settings/update_tiers.h"

#include <string>
#include <vector>

namespace Quenwick::Settings {

/// The tuning that belongs to the game as a whole. It is reached through `SettingsManager`, not the locator.
struct GeneralSettings final : SettingObject {
    std::string PackageName;
    std::string StoreUrlBase = "https://store.example.com/store/apps/details?id=";

    Orvalis::Settings::GameLoop::SceneSettingId MapSceneId;
    Orvalis::Settings::GameLoop::SceneSettingId FightScreenId;

    std::string AdPlacementInterstitial = "DefaultInterstitial";
    std::string AdPlacementWinCoinsMultiplication = "CoinMultiplication";
    std::string AdPlacementRevive = "Revive";
    std::string AdPlacementUpgrade = "UpgradeLock";
    std::string AdDefaultCategory;

    ::Settings::PlayerCharacterSettingsID StartingCharacterID;
    std::vector<::Settings::CharacterSkinSetting> CharacterSkins;

    /// The share of the platform row that the weakest kick reaches, and that a perfect run reaches without upgrades.
    float MinFinalThrowDistanceDelta = 0.1f;
    float MaxFinalThrowNoBonusDistanceDelta = 0.5f;
    /// The most that luck adds to a kick's strength.
    float MaxFinalThrowRandomExtraDelta = 0.05f;
    /// The run speed that a tier value of 1 adds.
    float MaxSpeedUpgradeBonus = 3;

    int FinalPlatformsCount = 31;
    /// The first platform's multiplier, and the step to each next one.
    float PlatformMultiplierStart = 1;
    float PlatformMultiplierAddition = 0.1f;

    /// The age at which a launch drops a track's ad lock.
    Framework::Core::Serialization::SerializableTimeSpan ClearAdUpgradeTierTimeSpan{Engine::TimeSpan::FromHours(2)};
    /// Purchases count toward the ad lock from this tier on, and this many of them lock a track.
    int AdLockFreeUpgrades = 5;
    int UnlockCountUntilAdLock = 2;

    ::Settings::UpdateTiers UpdatesKickForce;
    ::Settings::UpdateTiers UpdatesMaxMultiplier;
    ::Settings::UpdateTiers UpdatesRunSpeed;

    /// The game's page in the store.
    std::string StoreUrl() const { return StoreUrlBase + PackageName; }

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;
    /// The shop can do without a skin: one whose character cannot be played is left out.
    void OnLoaded() override;
};

} // namespace Quenwick::Settings
