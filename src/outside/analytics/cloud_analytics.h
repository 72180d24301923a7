#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Outside {

struct CloudParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

/// The cloud's analytics service. It keeps the user's properties itself.
class ICloudAnalytics {
public:
    static constexpr std::size_t kMostParameters = 25;

    virtual ~ICloudAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// With at most `kMostParameters` parameters.
    virtual void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) = 0;
};

/// The cloud's crash reporter. The game only tells it whose device this is.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace Outside
