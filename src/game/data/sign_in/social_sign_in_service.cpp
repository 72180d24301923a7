/*
 * Looks up the installed platform anew at each login, then awaits its authentication in a
 * coroutine and reports the outcome through the callback.
 */
#include "game/data/sign_in/social_sign_in_service.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/runtime/format.h"

#include <string>
#include <utility>

using namespace Engine;
using namespace Outside;

namespace Quenwick::User {

void SocialSignInService::Login(LoginCallback onLoggedIn) {
    ISocialPlatform* platform = FindInstalled<ISocialPlatform>();
    m_SocialPlatform = platform;
    LogInfo("#### SocialSignIn, m_SocialPlatform: {}", platform ? FullTypeName(typeid(*platform)) : "");
    if (m_SocialPlatform)
        Authenticate(m_SocialPlatform, std::move(onLoggedIn)).Forget();
    else
        onLoggedIn(this, false, "");
}

// Both arguments are taken by value, so the coroutine keeps its own copies while it is suspended,
// even once Login has returned or DeInitialize has cleared m_SocialPlatform.
Task<> SocialSignInService::Authenticate(Ref<ISocialPlatform> platform, LoginCallback onLoggedIn) {
    m_LoggedIn = co_await platform->Authenticate();
    LogInfo(Format("#### SocialSignIn, success: {0}", m_LoggedIn));

    // Stays empty after a failed login, as the callback's contract asks.
    std::string userId;
    if (m_LoggedIn) {
        userId = platform->LocalUserId();
        LogInfo("#### SocialSignIn localUser id: {}", userId);
    }
    onLoggedIn(this, m_LoggedIn, userId);
}

} // namespace Quenwick::User
