/*
 * Declares the events that report ad requests, purchases, rate-us answers and the start and end of
 * runs. Each handles its own kind of news in a private method and reports it through the sending
 * methods of AnalyticsEventBase, so Setup has to hand over the backend service before any handler
 * runs. The two level events also keep a Ref to AnalyticsService, which holds the GUID they share.
 */
#pragma once

#include "game/monetisation/ads/ad_types.h"
#include "game/monetisation/analytics/analytics_service.h"

#include <string>

namespace Demo::Purchasing {
class PurchasingService;
struct ProductPurchase;
} // namespace Demo::Purchasing

namespace Gameplay {
struct RunStatistics;
}

namespace Orvalis::Game::Ads {
class AdsService;
}

namespace Orvalis::Game::Analytics {

/// Where in the game a purchase was made.
enum class PurchaseCategory { Empty, Shop, Offer };

/// Every request to show an ad, whether or not it was met.
class AdImpressionAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventName() const override { return "adImpression"; }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

private:
    void OnAdImpression(Ads::AdType type, const std::string& placement, const std::string& category,
                        Ads::AdStatus status);

    Engine::Ref<Ads::AdsService> m_AdsService;
};

/// Sends a purchase report rather than an event.
class InAppPurchaseAnalyticsEvent final : public AnalyticsEventBase {
public:
    using Category = PurchaseCategory;

    // SendInApp does not read this name, only SendEvent does.
    std::string EventName() const override { return {}; }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

private:
    // Nothing is sent here; the category is kept for a purchase that finishes later.
    void OnCategoryChanged(Category category) { m_PurchaseCategory = category; }
    void OnPurchaseFinished(const Demo::Purchasing::ProductPurchase& purchase);

    Engine::Ref<Demo::Purchasing::PurchasingService> m_PurchaseService;
    // Holds until the first category message arrives.
    Category m_PurchaseCategory = Category::Empty;
};

// Needs no service beyond the backend that the base keeps, as the handler's two arguments carry
// the answer.
class RateUsAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventName() const override { return "rate_us"; }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

private:
    void OnRateUsClosed(bool rated, int stars);
};

/// Draws the "uid" that pairs the start of a run with its end.
class LevelStartAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventName() const override { return "level_start"; }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

private:
    void OnLevelStart();

    // The service keeps one GUID per group, so every reader between two draws gets the same text.
    Engine::Ref<AnalyticsService> m_AnalyticsService;
};

class LevelEndAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventName() const override { return "level_end"; }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

private:
    void OnLevelEnd(const ::Gameplay::RunStatistics& statistics);

    Engine::Ref<AnalyticsService> m_AnalyticsService;
};

} // namespace Orvalis::Game::Analytics
