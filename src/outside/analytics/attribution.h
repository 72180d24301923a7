#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Outside {

/// Texts by name, in order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// The analytics service that traces players back to the campaigns that brought them. It has no user properties.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
};

} // namespace Outside
