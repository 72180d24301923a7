#pragma once

#include "outside/analytics/attribution.h"
#include "outside/analytics/call_log.h"
#include "outside/analytics/cloud_analytics.h"

#include <string>
#include <vector>

/// Each of these appends what it receives to a log of its own. Nothing leaves the machine.
namespace Outside {

class LocalCloudAnalytics final : public ICloudAnalytics {
public:
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) override;

private:
    CallLog m_Log{"Cloud"};
};

class LocalCrashReporter final : public ICrashReporter {
public:
    void SetUserId(const std::string& userId) override;

private:
    CallLog m_Log{"CrashReporter"};
};

class LocalAttribution final : public IAttribution {
public:
    void SetDebugMode(bool enabled) override;
    void SetCustomerUserId(const std::string& userId) override;
    /// The key stays out of the log.
    void Initialize(const std::string& developerKey, const std::string& applicationId) override;
    void Start() override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;

private:
    CallLog m_Log{"Attribution"};
};

} // namespace Outside
