/*
 * Builds the combined backend from the Firebase and AppsFlyer ones, and passes user id changes and
 * the session's guid on to it. The base class drives the backend's lifecycle, and the overrides
 * here add their steps around it.
 */
#include "game/monetisation/analytics/analytics_backend_service.h"

#include "game/monetisation/analytics/attribution_backend.h"
#include "game/monetisation/analytics/cloud_backend.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Analytics {

AnalyticsBackendService::AnalyticsBackendService()
    : m_Backend(std::make_shared<MultipleBackend>(MultipleBackend::Backends{
          std::make_shared<FirebaseAnalyticsBackend>(), std::make_shared<AppsFlyerAnalyticsBackend>()})) {}

void AnalyticsBackendService::Initialize(Ref<IContext> context) {
    m_IdService = context->Locator()->Get<IIdService>();
    // Subscribed before the backends initialize, so a change of id during their initialization is
    // passed on too.
    m_IdService->VelmorIdChangedEvent().Add({this, &AnalyticsBackendService::OnVelmorIdChanged});
    AnalyticsBackendServiceBase::Initialize(context);
}

void AnalyticsBackendService::OnStart() {
    AnalyticsBackendServiceBase::OnStart();
    // Set after the base call, so that the backends have had their OnStart first.
    m_Backend->SetUserProperties("session_guid", SessionGuid());
}

void AnalyticsBackendService::DeInitialize() {
    // The id service is unset if Initialize never ran. Unsubscribing comes before the backends
    // shut down, so no id change reaches them afterwards.
    if (m_IdService)
        m_IdService->VelmorIdChangedEvent().Remove({this, &AnalyticsBackendService::OnVelmorIdChanged});
    AnalyticsBackendServiceBase::DeInitialize();
}

void AnalyticsBackendService::OnVelmorIdChanged(const std::string& /*oldId*/, const std::string& newId) {
    m_Backend->SetUserId(newId);
}

} // namespace Orvalis::Game::Analytics
