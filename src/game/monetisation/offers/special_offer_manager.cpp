/*
 * Restores the stored offers at start, then counts them down at each update and drops those that
 * have expired or were marked for removal. RemoveOffer only queues an ID, so the offer can still
 * be found until OnUpdate takes it out. Initialize must run before OnStart, which needs the
 * storage and the definitions.
 */
#include "game/monetisation/offers/special_offer_manager.h"

#include "framework/core/services/time_service.h"

#include <algorithm>
#include <cstddef>

using namespace Engine;
using namespace Framework::Core;

namespace Demo::SpecialOffers {

void SpecialOfferManager::Initialize(Ref<IContext> context) {
    m_OfferStorage = context->Locator()->Get<IActiveSpecialOffersStorage>();
    m_DefinitionProvider = context->Locator()->Get<ISpecialOfferDefinitionProvider>();
    m_TimeService = context->Locator()->Get<ITimeService>();
}

void SpecialOfferManager::OnStart() {
    const auto data = m_OfferStorage->Load();
    if (!data)
        return;
    for (const ActiveOfferData& entry : data->ActiveOffers) {
        // An offer without a definition is skipped, and so it is also missing from the next record
        // that SaveOffers writes.
        if (const auto definition = m_DefinitionProvider->Get(entry.OfferId))
            m_ActiveOffers.push_back(std::make_shared<ActiveSpecialOffer>(definition, entry.StartedAt));
    }
    m_OfferGroupsLastOffers = data->ActiveGroups;
}

void SpecialOfferManager::OnUpdate() {
    // The offer that moves into a removed one's place has its turn in the next frame.
    for (std::size_t i = 0; i < m_ActiveOffers.size(); ++i) {
        // This copy of the shared pointer keeps the offer alive for the event after the list has
        // let go of it.
        const auto offer = m_ActiveOffers[i];
        offer->UpdateRemainingTime(m_TimeService->UtcNow());
        // An offer that started at 12:00 and runs two hours has one minute left at 13:59, and at
        // 14:00, with zero left, it counts as expired.
        const bool expired = offer->TimeRemaining() <= TimeSpan();
        // Called even for an expired offer, so that its request is used up and does not wait for a
        // later offer with the same ID.
        const bool requested = TakeRemovalRequest(offer->Definition()->OfferId());
        if (!expired && !requested)
            continue;

        std::erase(m_ActiveOffers, offer);
        // Handlers run when the offer has left the list but before the record is rewritten.
        if (expired)
            OnOfferExpired.Raise(*offer);
        SaveOffers();
    }
}

void SpecialOfferManager::RemoveOffer(const IActiveSpecialOffer& offer) {
    m_OffersForRemoval.push_back(offer.Definition()->OfferId());
}

void SpecialOfferManager::ShowOffer(IActiveSpecialOffer& offer) {
    if (auto* active = dynamic_cast<ActiveSpecialOffer*>(&offer))
        active->AddImpression();
}

std::vector<std::shared_ptr<IActiveSpecialOffer>> SpecialOfferManager::GetOffers() const {
    // Copies the pointers into a new vector, so later removals do not disturb a caller that is
    // going through it.
    return {m_ActiveOffers.begin(), m_ActiveOffers.end()};
}

std::shared_ptr<IActiveSpecialOffer> SpecialOfferManager::GetOffer(const std::string& offerId) const {
    for (const auto& offer : m_ActiveOffers) {
        if (offer->Definition()->OfferId() == offerId)
            return offer;
    }
    return nullptr;
}

bool SpecialOfferManager::TakeRemovalRequest(const std::string& offerId) {
    const auto request = std::ranges::find(m_OffersForRemoval, offerId);
    if (request == m_OffersForRemoval.end())
        return false;
    m_OffersForRemoval.erase(request);
    return true;
}

void SpecialOfferManager::SaveOffers() const {
    ActiveOffersCollectionData data{.ActiveGroups = m_OfferGroupsLastOffers};
    for (const auto& offer : m_ActiveOffers)
        data.ActiveOffers.push_back({offer->Definition()->OfferId(), offer->StartedAt()});
    m_OfferStorage->Save(data);
}

} // namespace Demo::SpecialOffers
