/*
 * Moves a player along one upgrade track by combining a permanent tier index with a temporary
 * addition. Initialize must come first, since purchases take coins from the shared user data and
 * changes mark that object dirty, as this one is no module itself.
 */
#include "game/data/modules/user_update_tier.h"

#include "engine/runtime/saturating.h"
#include "engine/serialization/codecs.h"
#include "game/data/modules/common_user_data.h"

#include <algorithm>
#include <cstdint>

using namespace Engine;
using namespace Settings;

namespace Quenwick::User::DataModules {

void UserUpdateTier::Initialize(const Ref<CommonUserData>& userCommonData, const UpdateTiers& updateTiers) {
    m_UserCommonData = userCommonData;
    m_UpdateTiers = updateTiers;
}

int UserUpdateTier::GetCurrentTierIndex(bool includingTempAddition) const {
    return SaturatingAdd(m_CurrentTierIndex, includingTempAddition ? m_TempTierAddition : 0);
}

const UpdateTier& UserUpdateTier::GetCurrentTier(bool includingTempAddition) const {
    return m_UpdateTiers.GetTier(GetCurrentTierIndex(includingTempAddition));
}

const UpdateTier& UserUpdateTier::GetNextTier() const {
    // The saturating sum matters because DebugSetTier accepts any index, even the largest integer.
    return m_UpdateTiers.GetTier(SaturatingAdd(m_CurrentTierIndex, 1));
}

bool UserUpdateTier::CanAffordNextTier() const {
    return m_UserCommonData->Coins() >= GetNextTier().Cost;
}

bool UserUpdateTier::IsNextTierAvailable(bool payForTier) const {
    // Temporary tiers do not count here: the track is complete only by its permanent index.
    return !IsFullyUpdated() && (!payForTier || CanAffordNextTier());
}

bool UserUpdateTier::BuyNextTier(bool payForTier) {
    if (!IsNextTierAvailable(payForTier))
        return false;

    // The cost must be taken before the index moves, or the tier after the bought one would be
    // charged. Widening before the negation keeps it from overflowing.
    if (payForTier)
        m_UserCommonData->AddCoins(-std::int64_t{GetNextTier().Cost});
    ++m_CurrentTierIndex;
    // The boost replaces what is left of the previous one: with 1 left and a boost of 3, the
    // result is 3, not 4.
    m_TempTierAddition = std::max(m_UpdateTiers.TempBoostTiersOnUpdate(), 0);
    m_UserCommonData->ReportUnlockedUpgradeTier(*this);
    m_UserCommonData->MarkAsDirty();
    return true;
}

bool UserUpdateTier::DownScaleTempTier() {
    if (m_TempTierAddition <= 0)
        return false;
    --m_TempTierAddition;
    m_UserCommonData->MarkAsDirty();
    return true;
}

void UserUpdateTier::DebugSetTier(int index) {
    m_CurrentTierIndex = index;
    m_UserCommonData->MarkAsDirty();
}

void UserUpdateTier::Fields(FieldList& fields) {
    fields.Add("m_CurrentTierIndex", m_CurrentTierIndex);
}

} // namespace Quenwick::User::DataModules
