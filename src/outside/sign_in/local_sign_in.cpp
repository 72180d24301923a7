/*
 * Both services take the outcome of `RoundTrip` as their new state, so a failed attempt also ends
 * an earlier success. The game services return it from a task, while the social network reports
 * through callbacks from tasks that nobody awaits.
 */
#include "outside/sign_in/local_sign_in.h"

#include "engine/core/globals.h"

#include <memory>

using namespace Engine;

namespace Outside {
namespace {

constexpr const char* kPlayerId = "local-player";
constexpr const char* kPlayerName = "Player";
constexpr const char* kAuthCode = "local-auth-code";
constexpr const char* kMemberId = "local-member";

} // namespace

void LocalGameServices::Activate() {
    // The pointer shares ownership of this whole object but points at its `ISocialPlatform` part.
    // The object must therefore already be held by a shared pointer.
    Install(std::shared_ptr<ISocialPlatform>(shared_from_this(), this));
}

std::string LocalGameServices::ServerAuthCode() const {
    return m_Authenticated && m_Configuration.RequestServerAuthCode ? kAuthCode : "";
}

Task<bool> LocalGameServices::Authenticate() {
    m_Authenticated = co_await RoundTrip();
    co_return m_Authenticated;
}

std::string LocalGameServices::LocalUserId() const {
    return m_Authenticated ? kPlayerId : "";
}

std::string LocalGameServices::LocalUserName() const {
    return m_Authenticated ? kPlayerName : "";
}

Task<> LocalSocialNetwork::Connect(Action onComplete) {
    // Set before the callback, which can thus ask `IsInitialized` for the outcome.
    m_Initialized = co_await RoundTrip();
    onComplete();
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  Delegate<const SocialLoginResult&> onResult) {
    m_Permissions = permissions;
    LogIn(std::move(onResult)).Forget();
}

Task<> LocalSocialNetwork::LogIn(Delegate<const SocialLoginResult&> onResult) {
    // Read before the wait, so a login begun too early fails even if the initialisation ends while
    // it is under way.
    const bool wasInitialized = m_Initialized;
    m_LoggedIn = co_await RoundTrip() && wasInitialized;
    onResult(m_LoggedIn ? SocialLoginResult{SocialAccessToken{kMemberId}} : SocialLoginResult{});
}

} // namespace Outside
