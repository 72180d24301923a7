/*
 * Passes each lifecycle step on to the events in list order, and the events' reports on to the
 * backend.
 */
#include "game/monetisation/analytics/analytics_service_base.h"

using namespace Engine;

namespace Orvalis::Game::Analytics {

void AnalyticsEventBase::SendEvent(const ParameterTable& eventParams) const {
    // Backends accept a null table, but from here they get a real one, even if it is empty.
    m_AnalyticsBackendService->AnalyticsBackend()->SendEvent(EventName(), &eventParams);
}

void AnalyticsEventBase::SendInApp(const AnalyticsProduct& product, const ParameterTable& extraParams) const {
    m_AnalyticsBackendService->AnalyticsBackend()->SendInApp(product, &extraParams);
}

void AnalyticsServiceBase::Initialize(Ref<Framework::Core::IContext> context) {
    for (const auto& event : m_AnalyticsEvents) {
        // Setup goes first, so that an event can already send while it initializes.
        event->Setup(GetAnalyticsBackendService());
        event->Initialize(context);
    }
}

void AnalyticsServiceBase::OnStart() {
    for (const auto& event : m_AnalyticsEvents)
        event->OnStart();
}

void AnalyticsServiceBase::DeInitialize() {
    for (const auto& event : m_AnalyticsEvents)
        event->DeInitialize();
}

} // namespace Orvalis::Game::Analytics
