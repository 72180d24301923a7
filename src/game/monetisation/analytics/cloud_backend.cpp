/*
 * Sends events and user properties to the installed cloud analytics, converting values to what it
 * takes. Initialize starts a wait for the cloud services, after which the user is named to both
 * the analytics and the crash reporter. Nothing holds events back until then, so early ones go out
 * before the user id is set here.
 */
#include "game/monetisation/analytics/cloud_backend.h"

#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "game/data/cloud/firebase_init_service.h"
#include "outside/analytics/cloud_analytics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;

namespace Orvalis::Game::Analytics {
namespace {

CloudParameter ToCloudParameter(const ParameterTable::Entry& entry) {
    if (const auto* number = std::get_if<double>(&entry.Value))
        return {entry.Key, *number};
    if (const auto* number = std::get_if<std::int64_t>(&entry.Value))
        return {entry.Key, *number};
    // All other kinds become text, so a 32-bit 42 arrives as "42" while a 64-bit 42 stays a
    // number.
    return {entry.Key, ToInvariantText(entry.Value)};
}

} // namespace

void FirebaseAnalyticsBackendBase::Initialize(Ref<IContext> context) {
    if (m_Initialized)
        return;
    m_FirebaseInitService = context->Locator()->Get<Quenwick::User::FirebaseInitService>();
    NameUserWhenAvailable().Forget();
}

void FirebaseAnalyticsBackendBase::SetUserId(const std::string& userId) {
    Installed<ICrashReporter>().SetUserId(userId);
    Installed<ICloudAnalytics>().SetUserId(userId);
}

void FirebaseAnalyticsBackendBase::SendEvent(const std::string& eventName, const ParameterTable* eventParams) {
    std::vector<CloudParameter> parameters;
    if (eventParams) {
        // A table keeps the order in which keys were first set, so it is the latest keys that are
        // dropped.
        parameters.resize(std::min(eventParams->Entries().size(), ICloudAnalytics::kMostParameters));
        for (std::size_t i = 0; i < parameters.size(); ++i)
            parameters[i] = ToCloudParameter(eventParams->Entries()[i]);
    }
    Installed<ICloudAnalytics>().LogEvent(eventName, parameters);
}

void FirebaseAnalyticsBackendBase::SetUserProperties(const std::string& propertyName,
                                                     const AnalyticsValue& propertyValue) {
    Installed<ICloudAnalytics>().SetUserProperty(propertyName, ToInvariantText(propertyValue));
}

Task<> FirebaseAnalyticsBackendBase::NameUserWhenAvailable() {
    // If the services never become available, the user is not named and m_Initialized stays false.
    co_await WaitUntil([this] { return m_FirebaseInitService->Initialized(); });
    SetUserId(UserId());
    m_Initialized = true;
}

void FirebaseAnalyticsBackend::Initialize(Ref<IContext> context) {
    // Has to be set before the base starts the wait, at whose end UserId reads it.
    m_IdService = context->Locator()->Get<IIdService>();
    FirebaseAnalyticsBackendBase::Initialize(context);
}

} // namespace Orvalis::Game::Analytics
