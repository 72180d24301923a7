#pragma once

#include "engine/core/delegate.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/namespaces.h"

#include <string>

namespace Quenwick::User {

/// The values are stored, in the preferences and in the cloud.
enum class SignInServiceType { None = -1, Default = 0, Facebook = 1, Apple = 2, Social = 3 };

/// A source of the player's user id.
class ISignInService : public Framework::Core::IService, public Framework::Core::IInitializable<> {
public:
    /// Takes the provider, whether the login succeeded, and the user id, which is empty if it did not.
    using LoginCallback = Engine::Delegate<Engine::Ref<ISignInService>, bool, const std::string&>;

    virtual SignInServiceType Type() const = 0;
    /// Reports once, possibly before it returns. The callback may be empty.
    virtual void Login(LoginCallback onLoggedIn) = 0;
};

// Each provider is found in the locator under an interface of its own.
class IDefaultSignService : public ISignInService {};
class ISocialSignInService : public ISignInService {};
class IFacebookService : public ISignInService {};

} // namespace Quenwick::User
