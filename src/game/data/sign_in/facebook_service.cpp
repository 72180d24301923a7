/*
 * Passes start-up and login on to the installed social network. Init activates the app at once if
 * the network is ready, and otherwise leaves that to InitCallback. Login keeps the caller's
 * callback until LoginCallbackClassic answers it.
 */
#include "game/data/sign_in/facebook_service.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"

#include <string>
#include <utility>

using namespace Engine;
using namespace Outside;

namespace Quenwick::User {

void FacebookService::Init() {
    ISocialNetwork& network = Installed<ISocialNetwork>();
    if (network.IsInitialized())
        ActivateApp();
    else
        network.Init({this, &FacebookService::InitCallback});
}

void FacebookService::InitCallback() {
    // A network that is still not initialized leaves the app not activated, and nothing is
    // reported.
    if (Installed<ISocialNetwork>().IsInitialized())
        ActivateApp();
}

void FacebookService::ActivateApp() {
    Installed<ISocialNetwork>().ActivateApp();
    LogInfo("#### FacebookService Activated");
}

void FacebookService::Login(LoginCallback onLoggedIn) {
    m_LoggedInAction = std::move(onLoggedIn);
    LoginOnDevice();
}

void FacebookService::LoginOnDevice() {
    Installed<ISocialNetwork>().LogInWithReadPermissions({"public_profile"},
                                                         {this, &FacebookService::LoginCallbackClassic});
}

void FacebookService::LoginCallbackClassic(const SocialLoginResult& result) {
    // Forgotten first, so that the callback can start another login.
    const LoginCallback onLoggedIn = std::exchange(m_LoggedInAction, nullptr);
    // The network's own login state decides between success and failure; the result supplies only
    // the user id.
    if (!Installed<ISocialNetwork>().IsLoggedIn()) {
        onLoggedIn(this, false, "");
        return;
    }
    // The token can be null, so it is checked before its id is read.
    const std::string userId = result.AccessToken ? result.AccessToken->UserId : "";
    LogInfo("#### Facebook LoginCallbackClassic, userId: {}", userId);
    onLoggedIn(this, true, userId);
}

} // namespace Quenwick::User
