#pragma once

#include "game/data/sign_in/sign_in_service.h"
#include "outside/sign_in/sign_in.h"

namespace Quenwick::User {

/// Logs in through the social network, and tells the network at start-up that the game was opened.
class FacebookService final : public Engine::Object, public IFacebookService {
public:
    enum class LoginMode { limited, classic };

    void Initialize(Engine::Ref<Framework::Core::IContext>) override { Init(); }
    void DeInitialize() override {}

    SignInServiceType Type() const override { return SignInServiceType::Facebook; }
    /// One callback is kept: a login during another takes over its answer.
    void Login(LoginCallback onLoggedIn) override;

private:
    void Init();
    void InitCallback();
    void ActivateApp();
    void LoginOnDevice();
    void LoginCallbackClassic(const Outside::SocialLoginResult& result);

    [[maybe_unused]] LoginMode m_LoginMode = LoginMode::classic;
    LoginCallback m_LoggedInAction;
};

} // namespace Quenwick::User
