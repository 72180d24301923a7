/*
 * Defines the record of running special offers and the interface that saves and loads it. An offer
 * is stored as its ID and start time alone. Its duration comes from its definition, so a changed
 * duration also applies to offers that are already running.
 */
#pragma once

#include "engine/core/object.h"
#include "framework/core/time/serializable_time.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Demo::SpecialOffers {

struct ActiveOfferData {
    std::string OfferId;
    // The end of the offer is counted from this time, so it must survive each save unchanged.
    Framework::Core::Serialization::SerializableDateTime StartedAt;

    void Fields(Engine::FieldList& fields);
};

struct ActiveOfferGroupData {
    std::string OfferGroup;
    Framework::Core::Serialization::SerializableDateTime LastOfferAdded;

    void Fields(Engine::FieldList& fields);
};

struct ActiveOffersCollectionData {
    std::vector<ActiveOfferData> ActiveOffers;
    // Held apart from the offers, so a group's entry stays when its offers have gone.
    std::vector<ActiveOfferGroupData> ActiveGroups;

    void Fields(Engine::FieldList& fields);
};

class IActiveSpecialOffersStorage {
public:
    virtual ~IActiveSpecialOffersStorage() = default;

    virtual void Save(const ActiveOffersCollectionData& data) = 0;
    /// Nothing if there is no record, or if it cannot be read, which is logged.
    virtual std::optional<ActiveOffersCollectionData> Load() const = 0;
};

/// Keeps the record as JSON in one preference.
class PlayerPrefsActiveSpecialOffersStorage final : public Engine::Object, public IActiveSpecialOffersStorage {
public:
    explicit PlayerPrefsActiveSpecialOffersStorage(std::string key) : m_Key(std::move(key)) {}

    void Save(const ActiveOffersCollectionData& data) override;
    std::optional<ActiveOffersCollectionData> Load() const override;

private:
    // Two storages with the same key would overwrite each other's record.
    std::string m_Key;
};

} // namespace Demo::SpecialOffers
