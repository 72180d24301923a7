#pragma once

#include "outside/sign_in/sign_in.h"
#include "outside/stand_in.h"

#include <string>
#include <utility>
#include <vector>

namespace Outside {

/// Knows one account, the same on every device, and signs it in without asking.
class LocalGameServices final : public StandIn, public IGameServices, public ISocialPlatform {
public:
    void Initialize(const GameServicesConfiguration& configuration) override { m_Configuration = configuration; }
    void Activate() override;
    std::string ServerAuthCode() const override;

    Engine::Task<bool> Authenticate() override;
    std::string LocalUserId() const override;
    std::string LocalUserName() const override;

private:
    GameServicesConfiguration m_Configuration;
    bool m_Authenticated = false;
};

/// Knows one member, who grants every permission. A login before the initialisation has ended fails.
class LocalSocialNetwork final : public StandIn, public ISocialNetwork {
public:
    void Init(Engine::Action onComplete) override { Connect(std::move(onComplete)).Forget(); }
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override { ++m_ActivationCount; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Engine::Delegate<const SocialLoginResult&> onResult) override;
    bool IsLoggedIn() const override { return m_LoggedIn; }

    int ActivationCount() const { return m_ActivationCount; }
    /// Those that the last login asked for.
    const std::vector<std::string>& Permissions() const { return m_Permissions; }

private:
    Engine::Task<> Connect(Engine::Action onComplete);
    Engine::Task<> LogIn(Engine::Delegate<const SocialLoginResult&> onResult);

    bool m_Initialized = false;
    bool m_LoggedIn = false;
    int m_ActivationCount = 0;
    std::vector<std::string> m_Permissions;
};

} // namespace Outside
