/*
 * Links purchasing to advertising by a subscription that lasts from Initialize to DeInitialize.
 * The purchase itself is ignored: that one has finished is all that counts.
 */
#include "game/shell/services/event_listener_service.h"

#include "game/monetisation/ads/i_ads_service.h"
#include "game/monetisation/purchasing/purchasing_service.h"

using namespace Demo::Purchasing;
using namespace Engine;

namespace Orvalis::Framework::Ads {

void EventListenerService::Initialize(Ref<Core::IContext> context) {
    m_AdsService = context->Locator()->Get<Game::Ads::IAdsService>();
    m_PurchasingService = context->Locator()->Get<PurchasingService>();
    m_PurchasingService->OnPurchaseFinished.Add({this, &EventListenerService::OnPurchaseFinished});
}

void EventListenerService::DeInitialize() {
    m_AdsService = nullptr;
    // The check lets this run without an earlier Initialize, or twice. Remove is given the same
    // object and method as Add, which is how the subscription is identified.
    if (m_PurchasingService)
        m_PurchasingService->OnPurchaseFinished.Remove({this, &EventListenerService::OnPurchaseFinished});
    m_PurchasingService = nullptr;
}

void EventListenerService::OnPurchaseFinished(const ProductPurchase& /*purchase*/) {
    m_AdsService->SetUserIsPayer();
}

} // namespace Orvalis::Framework::Ads
