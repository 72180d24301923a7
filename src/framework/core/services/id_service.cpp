/*
 * Looks for the user's id in memory, then in the preferences, and failing both takes the device's
 * id and stores it for later launches.
 */
#include "framework/core/services/id_service.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

using namespace Engine;

namespace Orvalis::Framework::Core {

namespace {
constexpr const char* kIdPreference = "an_vid_gvMygD";
}

std::string IdService::VelmorId() {
    if (m_VelmorId.empty())
        m_VelmorId = Preferences::GetString(kIdPreference);
    if (m_VelmorId.empty()) {
        m_VelmorId = GenerateVelmorId();
        Preferences::SetString(kIdPreference, m_VelmorId);
    }
    return m_VelmorId;
}

std::string IdService::GetDeviceId() {
    const std::string id = ReadDeviceId();
    return id.empty() ? ReadDeviceId() : id;
}

const std::string& IdService::ReadDeviceId() {
    // An empty string counts as not read yet, so an empty answer from the device is not kept and
    // the next call asks again.
    if (m_deviceUniqueIdentifier.empty())
        m_deviceUniqueIdentifier = Device::UniqueId();
    return m_deviceUniqueIdentifier;
}

} // namespace Orvalis::Framework::Core
