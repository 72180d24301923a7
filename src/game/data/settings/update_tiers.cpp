/*
 * Lists the stored fields of an upgrade table, its layout notes included, and finds a tier by an
 * index held within the table.
 */
#include "game/data/settings/update_tiers.h"

#include "engine/serialization/codecs.h"

#include <algorithm>

using namespace Engine;

namespace Settings {

void UpdateTier::Fields(FieldList& fields) {
    fields.Add("Cost", Cost);
    fields.Add("Value", Value);
}

void SetupPriceJump::Fields(FieldList& fields) {
    fields.Add("Count", Count);
    fields.Add("PriceAddition", PriceAddition);
}

const UpdateTier& UpdateTiers::GetTier(int index) const {
    // With 5 tiers, 7 becomes 4 and -2 becomes 0. With none, 3 becomes -1 and then 0, and at
    // throws.
    return m_Tiers.at(std::max(std::min(index, GetTierCount() - 1), 0));
}

void UpdateTiers::Fields(FieldList& fields) {
    fields.Add("m_Tiers", m_Tiers);
    fields.Add("m_TempBoostTiersOnUpdate", m_TempBoostTiersOnUpdate);
    fields.Add("Name", Name);
    fields.Add("m_SetupValueMinMax", m_SetupValueMinMax);
    fields.Add("m_SetupValueProgress", m_SetupValueProgress);
    fields.Add("m_StartPrice", m_StartPrice);
    fields.Add("m_SetupPriceJumps", m_SetupPriceJumps);
}

} // namespace Settings
