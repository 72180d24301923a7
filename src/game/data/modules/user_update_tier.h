#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/settings/update_tiers.h"

namespace Quenwick::User::DataModules {

class CommonUserData;

/// The player's place on one upgrade track. A purchase also grants temporary tiers, which wear off one per run and
/// are not saved.
class UserUpdateTier final : public Engine::Object {
public:
    void Initialize(const Engine::Ref<CommonUserData>& userCommonData, const ::Settings::UpdateTiers& updateTiers);
    const ::Settings::UpdateTiers& GetTierSettings() const { return m_UpdateTiers; }

    int GetCurrentTierIndex(bool includingTempAddition) const;
    const ::Settings::UpdateTier& GetCurrentTier(bool includingTempAddition) const;
    /// The last tier again once the track is complete.
    const ::Settings::UpdateTier& GetNextTier() const;

    bool IsFullyUpdated() const { return m_CurrentTierIndex >= m_UpdateTiers.GetTierCount() - 1; }
    bool CanAffordNextTier() const;
    bool IsNextTierAvailable(bool payForTier) const;

    /// False if the tier is not available. The ad lock is the caller's to respect.
    bool BuyNextTier(bool payForTier);
    /// Takes one temporary tier away; false if there was none.
    bool DownScaleTempTier();
    void DebugSetTier(int index);

    void Fields(Engine::FieldList& fields) override;

private:
    int m_CurrentTierIndex = 0;
    int m_TempTierAddition = 0;
    Engine::Ref<CommonUserData> m_UserCommonData;
    ::Settings::UpdateTiers m_UpdateTiers;
};

} // namespace Quenwick::User::DataModules
