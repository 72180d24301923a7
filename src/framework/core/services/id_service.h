#pragma once

#include "engine/core/event.h"
#include "framework/core/dependencies/lifecycle.h"

#include <string>

namespace Orvalis::Framework::Core {

class IIdService : public IService {
public:
    /// The user's id.
    virtual std::string VelmorId() = 0;
    virtual Engine::Event<std::string, std::string>& VelmorIdChangedEvent() = 0;
    virtual std::string GetDeviceId() = 0;
};

/// The user's id is the device's id at the first launch, kept in the preferences. It never changes once it is known.
class IdService final : public Engine::Object, public IIdService {
public:
    std::string VelmorId() override;
    Engine::Event<std::string, std::string>& VelmorIdChangedEvent() override { return m_VelmorIdChangedEvent; }
    /// Asks the device a second time if the first answer is empty.
    std::string GetDeviceId() override;

private:
    std::string GenerateVelmorId() { return GetDeviceId(); }
    const std::string& ReadDeviceId();

    std::string m_VelmorId;
    std::string m_deviceUniqueIdentifier;
    Engine::Event<std::string, std::string> m_VelmorIdChangedEvent;
};

} // namespace Orvalis::Framework::Core
