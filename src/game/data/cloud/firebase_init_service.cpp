/*
 * Runs the start-up dependency check and keeps its answer in the flag, while the remote
 * configuration always answers no.
 */
#include "game/data/cloud/firebase_init_service.h"

#include "engine/core/globals.h"
#include "outside/cloud/cloud.h"

using namespace Engine;
using namespace Outside;

namespace Quenwick::User {

Task<bool> FirebaseInitService::InitAsync() {
    // Cleared first, so that a check that throws does not leave an earlier success standing.
    m_Initialized = false;
    m_Initialized = co_await Installed<ICloudDependencies>().CheckAndFix() == DependencyStatus::Available;
    co_return m_Initialized;
}

Task<bool> FirebaseRemoteConfigService::InitAsync() {
    m_Initialized = false;
    co_return false;
}

} // namespace Quenwick::User
