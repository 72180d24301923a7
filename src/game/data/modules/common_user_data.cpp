/*
 * Holds the player's progress and guards its changes: levels and coins are clamped, the module is
 * marked dirty, and then listeners are told. Buying a skin combines the search for the cheapest
 * locked one with a coin deduction and an unlock. The ad lock works beside this: reported upgrade
 * purchases are counted until one track is locked, and buying on that track or the passing of time
 * resets both lock and count.
 */
#include "game/data/modules/common_user_data.h"

#include "engine/runtime/saturating.h"
#include "engine/serialization/codecs.h"
#include "game/channel_id.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/settings_manager.h"

#include <algorithm>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::Settings;

namespace Quenwick::User::DataModules {

void CommonUserData::Initialize(const IDataModuleProvider&) {
    const auto settings = SettingsManager::GeneralSettings();
    KickForceTier()->Initialize(this, settings->UpdatesKickForce);
    MaxMultiplierTier()->Initialize(this, settings->UpdatesMaxMultiplier);
    RunSpeedTier()->Initialize(this, settings->UpdatesRunSpeed);
    // A lock that ran out while the game was closed is dropped here.
    CheckAdTierCleanupTimeSpan();
}

// The strings are the keys of the saved data, so renaming one loses the value stored under it. The
// tiers are handed over by reference and filled in place.
void CommonUserData::Fields(FieldList& fields) {
    fields.Add("RateUsDialogRated", RateUsDialogRated);
    fields.Add("RateUsDialogShowCount", RateUsDialogShowCount);
    fields.Add("SessionCounter", SessionCounter);
    fields.Add("m_AudioMuteAll", m_AudioMuteAll);
    fields.Add("m_SoundsMuteAll", m_SoundsMuteAll);
    fields.Add("OfferwallCreditsToAdd", OfferwallCreditsToAdd);
    fields.Add("m_Level", m_Level);
    fields.Add("m_Coins", m_Coins);
    fields.Add("m_UnlockedCharacterIDs", m_UnlockedCharacterIDs);
    fields.Add("m_CurrentCharacterID", m_CurrentCharacterID);
    fields.Add("KickForceTier", *KickForceTier());
    fields.Add("MaxMultiplierTier", *MaxMultiplierTier());
    fields.Add("RunSpeedTier", *RunSpeedTier());
    fields.Add("AdUpdateTierIndex", AdUpdateTierIndex);
    fields.Add("NoAdUnlockCount", NoAdUnlockCount);
    fields.Add("AdUpdateTierSetupDateTime", AdUpdateTierSetupDateTime);
}

void CommonUserData::SetAudioMuteAll(bool mute) {
    m_AudioMuteAll = mute;
    MarkAsDirty();
}

void CommonUserData::SetSoundMuteAll(bool mute) {
    m_SoundsMuteAll = mute;
    MarkAsDirty();
}

void CommonUserData::AddLevel(int addition) {
    // The sum saturates before it is clamped: level 3 with an addition of -5 gives 0.
    m_Level = std::max(SaturatingAdd(m_Level, addition), 0);
    MarkAsDirty();
    Messages::Publish(ChannelId::LEVEL_CHANGED, m_Level);
}

void CommonUserData::AddCoins(std::int64_t value) {
    m_Coins = std::max<std::int64_t>(SaturatingAdd(m_Coins, value), 0);
    MarkAsDirty();
    Messages::Publish(ChannelId::CURRENCY_CHANGED);
}

::Settings::LevelSettingsID CommonUserData::GetCurrentLevelID() const {
    return SettingsManager::LevelSettings()->GetLevel(m_Level);
}

bool CommonUserData::HasUnlockedCharacter(const CharacterID& id) const {
    return std::ranges::find(m_UnlockedCharacterIDs, id) != m_UnlockedCharacterIDs.end();
}

// Characters already held are skipped, but the module is marked dirty and the message sent even if
// none was new.
void CommonUserData::AddUnlockedCharacters(const std::vector<CharacterID>& ids) {
    for (const CharacterID& id : ids)
        Unlock(id);
    MarkAsDirty();
    Messages::Publish(ChannelId::UNLOCKED_NEW_SKIN);
}

void CommonUserData::SetCurrentCharacter(const CharacterID& id) {
    // Keeps the current character among the unlocked ones.
    Unlock(id);
    m_CurrentCharacterID = id;
    MarkAsDirty();
    Messages::Publish(ChannelId::ACTIVE_SKIN_CHANGED, m_CurrentCharacterID);
}

void CommonUserData::DebugLockSkinsExceptCurrent() {
    m_UnlockedCharacterIDs = {m_CurrentCharacterID};
    MarkAsDirty();
}

std::optional<CommonUserData::Skin> CommonUserData::GetNextSkinToUnlock() const {
    std::optional<Skin> cheapest;
    for (const Skin& skin : SettingsManager::GeneralSettings()->CharacterSkins) {
        // Among locked skins priced 100, 50 and 50, the third is chosen, because an equal price
        // replaces the earlier find.
        if (!HasUnlockedCharacter(skin.CharacterID) && (!cheapest || skin.Price <= cheapest->Price))
            cheapest = skin;
    }
    return cheapest;
}

bool CommonUserData::CanUnlockNextSkin() const {
    const std::optional<Skin> skin = GetNextSkinToUnlock();
    return skin && m_Coins >= skin->Price;
}

std::optional<CommonUserData::Skin> CommonUserData::UnlockNextSkin() {
    if (!CanUnlockNextSkin())
        return std::nullopt;
    // Nothing has changed since the check above, so a skin is certain to be found.
    Skin skin = GetNextSkinToUnlock().value();
    // Widened before the sign is turned, so the negation cannot overflow. Listeners to the coin
    // change run while the skin is still locked.
    AddCoins(-std::int64_t{skin.Price});
    AddUnlockedCharacters({skin.CharacterID});
    MarkAsDirty();
    return skin;
}

void CommonUserData::ReportUnlockedUpgradeTier(const UserUpdateTier& tier) {
    // A purchase on the locked track only lifts the lock; it does not count toward the next one.
    if (IsTierAdBlocked(tier)) {
        ClearAdTier();
        return;
    }
    const auto settings = SettingsManager::GeneralSettings();
    // Purchases are not counted while another track is locked, nor on a track still in its free
    // upgrades. With 2 free upgrades, a track at index 1 is passed over and one at index 2 counts.
    if (AdUpdateTierIndex >= 0 ||
        tier.GetCurrentTierIndex(/*includingTempAddition=*/false) < settings->AdLockFreeUpgrades)
        return;

    NoAdUnlockCount = SaturatingAdd(NoAdUnlockCount, 1);
    // A finished track has no next tier to lock. The count stays at the threshold, so the next
    // counted purchase on an unfinished track sets the lock.
    if (NoAdUnlockCount >= settings->UnlockCountUntilAdLock && !tier.IsFullyUpdated()) {
        AdUpdateTierIndex = IndexOf(tier);
        AdUpdateTierSetupDateTime = DateTime::Now();
    }
}

bool CommonUserData::CheckAdTierCleanupTimeSpan() {
    const TimeSpan lifetime = SettingsManager::GeneralSettings()->ClearAdUpgradeTierTimeSpan;
    // A lock set at 10:00 with a lifetime of two hours still holds at 12:00 exactly and is dropped
    // after that.
    if (AdUpdateTierSetupDateTime.GetDateTime() + lifetime >= DateTime::Now())
        return false;
    ClearAdTier();
    MarkAsDirty();
    return true;
}

void CommonUserData::ClearAdTier() {
    AdUpdateTierIndex = kNoAdLock;
    NoAdUnlockCount = 0;
}

void CommonUserData::Unlock(const CharacterID& id) {
    if (!HasUnlockedCharacter(id))
        m_UnlockedCharacterIDs.push_back(id);
}

int CommonUserData::IndexOf(const UserUpdateTier& tier) const {
    // Compares addresses, so a copy of a tier is not recognised. An unknown tier gives 3, which is
    // never stored as a lock for one of the three tracks.
    const auto found = std::ranges::find_if(m_AllUpdateTiers, [&](const auto& each) { return each.get() == &tier; });
    return static_cast<int>(found - m_AllUpdateTiers.begin());
}

} // namespace Quenwick::User::DataModules
