#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"

#include <optional>
#include <string>
#include <vector>

namespace Outside {

/// The account of the device's user. The active platform is the installed one; there is none until one is activated.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual Engine::Task<bool> Authenticate() = 0;
    /// Both are empty until the user is authenticated.
    virtual std::string LocalUserId() const = 0;
    virtual std::string LocalUserName() const = 0;
};

struct GameServicesConfiguration {
    bool RequestServerAuthCode = false;
    bool ForceRefresh = false;
};

/// The platform's sign-in for games.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Initialize(const GameServicesConfiguration& configuration) = 0;
    /// Makes it the active social platform.
    virtual void Activate() = 0;
    /// Empty unless it was requested and the user is authenticated.
    virtual std::string ServerAuthCode() const = 0;
};

struct SocialAccessToken {
    std::string UserId;
};

struct SocialLoginResult {
    std::optional<SocialAccessToken> AccessToken;
};

/// A social network's login.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    /// Calls back whether or not it succeeded.
    virtual void Init(Engine::Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    /// Reports that the game was opened.
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Engine::Delegate<const SocialLoginResult&> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
};

} // namespace Outside
