#pragma once

#include "framework/core/services/id_service.h"
#include "game/data/cloud/firebase_database_service.h"
#include "game/data/user/user_data_local_storage.h"

#include <memory>
#include <optional>
#include <string>

namespace Quenwick::User {

class User;

/// The save file, mirrored to the cloud. A load takes the cloud's copy only if that is strictly newer and can be read.
///
/// The game as shipped keeps to the save file. To use this one, list it and a `FirebaseDatabaseService` among the
/// application's services, ahead of the `UserDataLocalStorage`.
class FirebaseUserDataStorage final : public Engine::Object, public ISignInService, public IUserDataStorage {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    /// Signs the player in; to be awaited before the load.
    Engine::Task<bool> InitAsync() { return LoginWithService(); }

    /// That of the provider that signed the player in.
    SignInServiceType Type() const override;
    /// Never calls back: `InitAsync` signs in.
    void Login(LoginCallback) override {}

    /// None unless the game services signed the player in.
    const std::optional<Outside::CloudCredential>& Credential() const { return m_Credential; }
    /// The outcome of the last login, kept in the preferences.
    std::string UserId() const;
    void SetUserId(const std::string& userId);
    SignInServiceType CurrentType() const;
    void SetCurrentType(SignInServiceType type);

    Engine::Task<> Load(Engine::Ref<IUserDataSave> userDataSave) override;
    void Save(IUserDataSave& userDataSave, bool force) override;
    void Clear() override;
    bool IsWriteOwed() const override { return m_OwedToServer || m_UserDataLocalStorage->IsWriteOwed(); }
    void WriteOwed() override;

    /// Tries the game services, then the device's id.
    Engine::Task<bool> LoginWithService();
    Engine::Task<bool> LoginWithDefault();
    /// Waits for the provider's answer, however long that takes. False if the type has no provider.
    Engine::Task<bool> TryLoginWithService(SignInServiceType type);
    Engine::Ref<ISignInService> GetSignInService(SignInServiceType type) const;
    void InitGooglePlayServices();

private:
    Engine::Task<bool> LoadIfCloudIsNewer(Engine::Ref<IUserDataSave> userDataSave);
    void AdoptLogin(const Engine::Ref<ISignInService>& provider, const std::string& userId);
    /// Sends what is owed to the server.
    void WriteToServer(bool force);

    std::optional<Outside::CloudCredential> m_Credential;
    std::optional<std::string> m_OwedToServer; ///< The text of a save that the save file refused.
    Engine::Ref<Framework::Core::IContext> m_Context;
    Engine::Ref<ISignInService> m_SignInService;
    Engine::Ref<Framework::Core::IIdService> m_IdService;
    Engine::Ref<IFirebaseDatabaseService> m_FirebaseDatabaseService;
    Engine::Ref<User> m_User;
    std::shared_ptr<UserDataLocalStorage> m_UserDataLocalStorage;
};

} // namespace Quenwick::User
