/*
 * Sends events to the installed attribution service, with the user properties merged into each
 * one. Initialize configures and starts the service; after that every report, purchases included,
 * passes through SendEvent and MergeEventParams. Properties are only stored here, so a new value
 * reaches the service with the next event.
 */
#include "game/monetisation/analytics/attribution_backend.h"

#include "engine/core/globals.h"
#include "game/data/settings/settings_manager.h"

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Analytics {

void AppsFlyerAnalyticsBackendBase::Initialize(Ref<IContext>) {
    // A repeated call would otherwise configure and start the service again.
    if (m_Initialized)
        return;
    const Ref<AppsFlyerSettings> settings = GetAppsFlyerSettings();
    IAttribution& attribution = Installed<IAttribution>();
    attribution.SetDebugMode(false);
    // The user and the keys are set before Start, so that the service starts with both known.
    attribution.SetCustomerUserId(UserId());
    attribution.Initialize(settings->AppKey, settings->AppleId);
    attribution.Start();
    m_Initialized = true;
}

void AppsFlyerAnalyticsBackendBase::SetUserId(const std::string& userId) {
    Installed<IAttribution>().SetCustomerUserId(userId);
}

void AppsFlyerAnalyticsBackendBase::SendInApp(const AnalyticsProduct& product, const ParameterTable* extraParams) {
    ParameterTable parameters{{"store_id", product.StoreSpecificId}, {"transaction_id", product.TransactionId}};
    // Extra parameters go over the two ids, so a "store_id" among them replaces the product's.
    if (extraParams)
        parameters.SetAll(*extraParams);
    SendEvent("purchase", &parameters);
}

void AppsFlyerAnalyticsBackendBase::SendEvent(const std::string& eventName, const ParameterTable* eventParams) {
    Installed<IAttribution>().SendEvent(eventName, MergeEventParams(eventParams));
}

void AppsFlyerAnalyticsBackendBase::SetUserProperties(const std::string& propertyName,
                                                      const AnalyticsValue& propertyValue) {
    m_UserProperties.Set(propertyName, propertyValue);
}

AttributionValues AppsFlyerAnalyticsBackendBase::MergeEventParams(const ParameterTable* extraParams) const {
    ParameterTable merged = extraParams ? *extraParams : ParameterTable();
    // With an event of level 5 and properties level "6" and gold "10", the result is level "6",
    // then gold "10".
    merged.SetAll(m_UserProperties);

    AttributionValues values;
    for (const auto& [key, value] : merged.Entries())
        values.emplace_back(key, ToInvariantText(value));
    return values;
}

Ref<AppsFlyerSettings> AppsFlyerAnalyticsBackend::GetAppsFlyerSettings() const {
    return SettingsManager::AnalyticsSettings()->AppsFlyer;
}

void AppsFlyerAnalyticsBackend::Initialize(Ref<IContext> context) {
    // The base reads UserId while it initializes, and UserId needs this service.
    m_IdService = context->Locator()->Get<IIdService>();
    AppsFlyerAnalyticsBackendBase::Initialize(context);
}

} // namespace Orvalis::Game::Analytics
