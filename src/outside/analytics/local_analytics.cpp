/*
 * Answers the calls of the cloud analytics, the crash reporter and the attribution service by
 * writing each to its object's m_Log. Nothing is kept between calls, so the order in which they
 * arrive shows only in the log.
 */
#include "outside/analytics/local_analytics.h"

#include <variant>

using Engine::Json;

namespace Outside {

void LocalCloudAnalytics::SetUserId(const std::string& userId) {
    m_Log.Write("user", {{"id", userId}});
}

void LocalCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    m_Log.Write("property", {{"name", name}, {"value", value}});
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) {
    // The parameters get an object of their own, so one called "name" cannot overwrite the event's
    // name.
    Json values = Json::MakeObject();
    // The visitor builds the Json from the type the variant holds, so numbers are not turned into
    // text first.
    for (const CloudParameter& parameter : parameters)
        values.Set(parameter.Name, std::visit([](const auto& value) { return Json(value); }, parameter.Value));
    m_Log.Write("event", {{"name", name}, {"values", values}});
}

void LocalCrashReporter::SetUserId(const std::string& userId) {
    m_Log.Write("user", {{"id", userId}});
}

void LocalAttribution::SetDebugMode(bool enabled) {
    m_Log.Write("debug", {{"enabled", enabled}});
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    m_Log.Write("user", {{"id", userId}});
}

void LocalAttribution::Initialize(const std::string& /*developerKey*/, const std::string& applicationId) {
    // Only the application's ID is written; the developer key stays out of the log.
    m_Log.Write("initialize", {{"application", applicationId}});
}

void LocalAttribution::Start() {
    m_Log.Write("start");
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    Json members = Json::MakeObject();
    // Unlike the cloud's parameters, these values are all texts, so a number arrives here already
    // formatted.
    for (const auto& [key, value] : values)
        members.Set(key, value);
    m_Log.Write("event", {{"name", name}, {"values", members}});
}

} // namespace Outside
