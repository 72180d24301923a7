/*
 * Keeps the active offers and offer groups as one JSON string in the preferences. Save replaces
 * the whole record, so its caller has to pass the complete state each time.
 */
#include "game/monetisation/offers/active_offers_storage.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Demo::SpecialOffers {

void ActiveOfferData::Fields(FieldList& fields) {
    fields.Add("OfferId", OfferId);
    fields.Add("StartedAt", StartedAt);
}

void ActiveOfferGroupData::Fields(FieldList& fields) {
    fields.Add("OfferGroup", OfferGroup);
    fields.Add("LastOfferAdded", LastOfferAdded);
}

void ActiveOffersCollectionData::Fields(FieldList& fields) {
    fields.Add("ActiveOffers", ActiveOffers);
    fields.Add("ActiveGroups", ActiveGroups);
}

void PlayerPrefsActiveSpecialOffersStorage::Save(const ActiveOffersCollectionData& data) {
    Preferences::SetString(m_Key, ToJson(data));
    Preferences::Save();
}

std::optional<ActiveOffersCollectionData> PlayerPrefsActiveSpecialOffersStorage::Load() const {
    // A missing key is an ordinary case, such as a first launch, and is not logged.
    if (!Preferences::HasKey(m_Key))
        return std::nullopt;
    try {
        ActiveOffersCollectionData data;
        FromJson(Preferences::GetString(m_Key), data);
        return data;
    } catch (const JsonError& error) {
        // The format cuts the error text to 200 characters. Whatever was read before the error is
        // dropped with the local data, so a caller gets a whole record or none.
        LogError("The record {} cannot be read, so no offer is active: {:.200}", m_Key, error.what());
        return std::nullopt;
    }
}

} // namespace Demo::SpecialOffers
