/*
 * Turns happenings in the game into analytics events. Each class subscribes to its source in
 * Initialize, either a service's event or a message channel, builds a parameter table when the
 * source fires, and unsubscribes in DeInitialize. The level events also share state through the
 * AnalyticsService: the start of a level generates a guid, and both start and end report it, so
 * the two can be matched.
 */
#include "game/monetisation/analytics/analytics_events.h"

#include "engine/core/enum_names.h"
#include "game/channel_id.h"
#include "game/gameplay/run/run_statistics.h"
#include "game/monetisation/ads/ads_service.h"
#include "game/monetisation/purchasing/purchasing_service.h"

using namespace Demo::Purchasing;
using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Analytics {
namespace {

using enum AnalyticsService::EventGuidGroup;

/// The share of a price that is reported as revenue.
constexpr Decimal kNetShare(6, 1);

// Reads the level's guid without making a new one. The table is a local one, so each event can add
// its own parameters to it.
ParameterTable LevelParameters(AnalyticsService& service) {
    ParameterTable parameters = service.GetGeneralEventParameters();
    parameters.Set("uid", service.GetEventGuid(Level));
    return parameters;
}

} // namespace

void AdImpressionAnalyticsEvent::Initialize(Ref<IContext> context) {
    m_AdsService = context->Locator()->Get<Ads::AdsService>();
    m_AdsService->AdImpressionEvent.Add({this, &AdImpressionAnalyticsEvent::OnAdImpression});
}

void AdImpressionAnalyticsEvent::DeInitialize() {
    // The service is unset if DeInitialize comes without an Initialize, and then there is nothing
    // to remove.
    if (m_AdsService)
        m_AdsService->AdImpressionEvent.Remove({this, &AdImpressionAnalyticsEvent::OnAdImpression});
}

void AdImpressionAnalyticsEvent::OnAdImpression(Ads::AdType type, const std::string& placement,
                                                const std::string& category, Ads::AdStatus status) {
    // Type and status are sent as the names of their enumerators, so renaming an enumerator
    // changes the reported values.
    SendEvent({
        {"placement", placement},
        {"type", std::string(EnumName(type))},
        {"status", std::string(EnumName(status))},
        {"category", category},
    });
}

void InAppPurchaseAnalyticsEvent::Initialize(Ref<IContext> context) {
    m_PurchaseService = context->Locator()->Get<PurchasingService>();
    m_PurchaseService->OnPurchaseFinished.Add({this, &InAppPurchaseAnalyticsEvent::OnPurchaseFinished});
    Messages::Subscribe(ChannelId::Analytics::PURCHASE_CATEGORY_CHANGED,
                        {this, &InAppPurchaseAnalyticsEvent::OnCategoryChanged});
}

void InAppPurchaseAnalyticsEvent::DeInitialize() {
    if (m_PurchaseService)
        m_PurchaseService->OnPurchaseFinished.Remove({this, &InAppPurchaseAnalyticsEvent::OnPurchaseFinished});
    // Needs no guard like the one above, because the channel is reached through static calls and
    // not through a service found in Initialize.
    Messages::Unsubscribe(ChannelId::Analytics::PURCHASE_CATEGORY_CHANGED,
                          {this, &InAppPurchaseAnalyticsEvent::OnCategoryChanged});
}

void InAppPurchaseAnalyticsEvent::OnPurchaseFinished(const ProductPurchase& purchase) {
    // A finished purchase must carry its product, as value() is called without a check.
    const ProductInfo& info = purchase.Product.value();
    // The price goes out twice: in full as the gross one, and multiplied by kNetShare as
    // localized_price. The category is the one held when the purchase finishes, and
    // Category::Empty is sent as an empty string, not as its name.
    const ParameterTable parameters{
        {"name", info.ProductId},
        {"localized_price_gross", info.Price},
        {"localized_price", info.Price * kNetShare},
        {"localized_currency", info.CurrencyCode},
        {"category", std::string(m_PurchaseCategory == Category::Empty ? "" : EnumName(m_PurchaseCategory))},
    };
    // The product itself carries the full price; the reduced one travels in the parameters alone.
    SendInApp({info.ProductId, info.StoreSpecificId, info.Price, info.CurrencyCode, info.TransactionId}, parameters);
}

void RateUsAnalyticsEvent::Initialize(Ref<IContext>) {
    Messages::Subscribe(ChannelId::Analytics::ON_RATE_US_CLOSED, {this, &RateUsAnalyticsEvent::OnRateUsClosed});
}

void RateUsAnalyticsEvent::DeInitialize() {
    Messages::Unsubscribe(ChannelId::Analytics::ON_RATE_US_CLOSED, {this, &RateUsAnalyticsEvent::OnRateUsClosed});
}

void RateUsAnalyticsEvent::OnRateUsClosed(bool rated, int stars) {
    // "Later" is the reverse of rated: closing with rated true and 4 stars sends Later = false,
    // Stars = 4. The stars are sent even when the player did not rate.
    SendEvent({{"Later", !rated}, {"Stars", stars}});
}

void LevelStartAnalyticsEvent::Initialize(Ref<IContext> context) {
    m_AnalyticsService = context->Locator()->Get<AnalyticsService>();
    Messages::Subscribe(ChannelId::Gameplay::LEVEL_START, {this, &LevelStartAnalyticsEvent::OnLevelStart});
}

void LevelStartAnalyticsEvent::DeInitialize() {
    Messages::Unsubscribe(ChannelId::Gameplay::LEVEL_START, {this, &LevelStartAnalyticsEvent::OnLevelStart});
}

void LevelStartAnalyticsEvent::OnLevelStart() {
    // The guid must be generated before the parameters are built, or this event would carry the
    // guid from before this level. It stays in the service for the level's end to read.
    m_AnalyticsService->GenerateEventGuid(Level);
    SendEvent(LevelParameters(*m_AnalyticsService));
}

void LevelEndAnalyticsEvent::Initialize(Ref<IContext> context) {
    m_AnalyticsService = context->Locator()->Get<AnalyticsService>();
    Messages::Subscribe(ChannelId::Gameplay::LEVEL_END, {this, &LevelEndAnalyticsEvent::OnLevelEnd});
}

void LevelEndAnalyticsEvent::DeInitialize() {
    Messages::Unsubscribe(ChannelId::Gameplay::LEVEL_END, {this, &LevelEndAnalyticsEvent::OnLevelEnd});
}

void LevelEndAnalyticsEvent::OnLevelEnd(const ::Gameplay::RunStatistics& statistics) {
    // Generates no guid: the uid is the one made at the level's start, provided no other level has
    // started since.
    ParameterTable parameters = LevelParameters(*m_AnalyticsService);
    // The run's figures join the general parameters and the uid in one table. The keys do not
    // always follow the field names: coins_multiplier, for one, is filled from PlatformMultiplier.
    parameters.SetAll({
        {"has_win", statistics.IsWin},
        {"revive_count", statistics.ReviveCount},
        {"coins_collected", statistics.CollectedCoins},
        {"coins_final", statistics.FinalCoins},
        {"coins_multiplier", statistics.PlatformMultiplier},
        {"reward_video_multiplier", statistics.RewardVideoMultiplier},
        {"enemies_total", statistics.TotalEnemies},
        {"enemies_slapped", statistics.SlappedEnemies},
        {"enemies_killed", statistics.KilledEnemies},
    });
    SendEvent(parameters);
}

} // namespace Orvalis::Game::Analytics
