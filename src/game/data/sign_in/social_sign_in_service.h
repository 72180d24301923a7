#pragma once

#include "game/data/sign_in/sign_in_service.h"
#include "outside/sign_in/sign_in.h"

namespace Quenwick::User {

/// Logs in through the active social platform, and fails at once if there is none.
class SocialSignInService final : public Engine::Object, public ISocialSignInService {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override { m_SocialPlatform = nullptr; }

    SignInServiceType Type() const override { return SignInServiceType::Social; }
    void Login(LoginCallback onLoggedIn) override;

private:
    Engine::Task<> Authenticate(Engine::Ref<Outside::ISocialPlatform> platform, LoginCallback onLoggedIn);

    Engine::Ref<Outside::ISocialPlatform> m_SocialPlatform;
    bool m_LoggedIn = false;
};

} // namespace Quenwick::User
