/*
 * Answers a login with the id from the id service, which Initialize must have fetched before the
 * first Login and DeInitialize lets go.
 */
#include "game/data/sign_in/default_sign_in_service.h"

#include <string>

using namespace Engine;
using namespace Framework::Core;

namespace Quenwick::User {

void DefaultSignInService::Initialize(Ref<IContext> context) {
    m_IdService = context->Locator()->Get<IIdService>();
}

void DefaultSignInService::Login(LoginCallback onLoggedIn) {
    const std::string deviceId = m_IdService->GetDeviceId();
    m_LoggedIn = true;
    onLoggedIn(this, true, deviceId);
}

} // namespace Quenwick::User
