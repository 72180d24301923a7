#pragma once

#include "framework/core/time/serializable_time.h"
#include "framework/userdata/data_module_loader.h"
#include "game/data/modules/user_update_tier.h"
#include "game/data/settings/player_character_settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Settings {
class LevelSettingsID;
}

namespace Quenwick::User::DataModules {

/// The player's progress. Its operations mark it dirty and publish the change; saving is up to the caller.
class CommonUserData final : public DataModule {
public:
    using CharacterID = ::Settings::PlayerCharacterSettingsID;
    using Skin = ::Settings::CharacterSkinSetting;

    static constexpr int kNoAdLock = std::numeric_limits<int>::min();

    void Initialize(const IDataModuleProvider& provider) override;
    void Fields(Engine::FieldList& fields) override;

    /// Whether the music, and whether the sound effects, are muted.
    bool AudioMuteAll() const { return m_AudioMuteAll; }
    bool SoundsMuteAll() const { return m_SoundsMuteAll; }
    void SetAudioMuteAll(bool mute);
    void SetSoundMuteAll(bool mute);

    /// The levels won, which is also the index of the next one. Neither this nor the coins go below 0 or overflow.
    int Level() const { return m_Level; }
    std::int64_t Coins() const { return m_Coins; }
    void AddLevel(int addition);
    void AddCoins(std::int64_t value);
    ::Settings::LevelSettingsID GetCurrentLevelID() const;

    /// In the order of unlocking.
    const std::vector<CharacterID>& UnlockedCharacters() const { return m_UnlockedCharacterIDs; }
    const CharacterID& CurrentCharacterID() const { return m_CurrentCharacterID; }
    bool HasUnlockedCharacter(const CharacterID& id) const;
    void AddUnlockedCharacters(const std::vector<CharacterID>& ids);
    /// Also unlocks it, without announcing that.
    void SetCurrentCharacter(const CharacterID& id);
    void DebugLockSkinsExceptCurrent();

    /// The cheapest locked skin, enabled or not; among equals the last in the list.
    std::optional<Skin> GetNextSkinToUnlock() const;
    bool CanUnlockNextSkin() const;
    /// Buys the next skin, without putting it on. Nothing if there is none or the coins are short.
    std::optional<Skin> UnlockNextSkin();

    Engine::Ref<UserUpdateTier> KickForceTier() const { return m_AllUpdateTiers[0]; }
    Engine::Ref<UserUpdateTier> MaxMultiplierTier() const { return m_AllUpdateTiers[1]; }
    Engine::Ref<UserUpdateTier> RunSpeedTier() const { return m_AllUpdateTiers[2]; }

    /// Whether the track's next tier is to be had only for a rewarded video. At most one track is locked so.
    bool IsTierAdBlocked(const UserUpdateTier& tier) const { return IndexOf(tier) == AdUpdateTierIndex; }
    /// Counts a purchase toward the ad lock, or lifts the lock if this was the locked track.
    void ReportUnlockedUpgradeTier(const UserUpdateTier& tier);
    /// Drops the lock and the count if the last lock is old, and says whether it did.
    bool CheckAdTierCleanupTimeSpan();
    /// Drops them without marking the module dirty.
    void ClearAdTier();

    // Whoever changes one of these calls MarkAsDirty.
    int RateUsDialogRated = 0;
    int RateUsDialogShowCount = 0;
    int SessionCounter = 0;
    /// Collected, but not yet announced.
    int OfferwallCreditsToAdd = 0;
    /// The locked track, in the order of the accessors above; negative for none.
    int AdUpdateTierIndex = kNoAdLock;
    int NoAdUnlockCount = 0;
    /// In the device's local time.
    Framework::Core::Serialization::SerializableDateTime AdUpdateTierSetupDateTime;

private:
    void Unlock(const CharacterID& id);
    int IndexOf(const UserUpdateTier& tier) const;

    bool m_AudioMuteAll = false;
    bool m_SoundsMuteAll = false;
    int m_Level = 0;
    std::int64_t m_Coins = 0;
    std::vector<CharacterID> m_UnlockedCharacterIDs;
    CharacterID m_CurrentCharacterID;
    std::array<std::shared_ptr<UserUpdateTier>, 3> m_AllUpdateTiers = {
        std::make_shared<UserUpdateTier>(), std::make_shared<UserUpdateTier>(), std::make_shared<UserUpdateTier>()};
};

class CommonUserDataLoader final : public SingleVersionLoader<CommonUserData> {};

} // namespace Quenwick::User::DataModules
