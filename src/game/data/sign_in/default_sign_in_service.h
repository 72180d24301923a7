#pragma once

#include "framework/core/services/id_service.h"
#include "game/data/sign_in/sign_in_service.h"

namespace Quenwick::User {

/// Takes the device's id for the user's. It answers at once and never fails.
class DefaultSignInService final : public Engine::Object, public IDefaultSignService {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override { m_IdService = nullptr; }

    SignInServiceType Type() const override { return SignInServiceType::Default; }
    void Login(LoginCallback onLoggedIn) override;

private:
    Engine::Ref<Framework::Core::IIdService> m_IdService;
    bool m_LoggedIn = false;
};

} // namespace Quenwick::User
