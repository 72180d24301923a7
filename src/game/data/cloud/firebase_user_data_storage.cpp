/*
 * Keeps the player's save in the local file and mirrors it to the cloud. A login stores the user's
 * id in the preferences, and a load derives the key of the cloud's record from it, so the login
 * has to come first. The load then compares save counters and falls back to the file unless the
 * cloud is ahead. A save goes to the file first and to the server second; in between, its text
 * waits in a member that a later retry can pick up.
 */
#include "game/data/cloud/firebase_user_data_storage.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/format.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/user/user.h"
#include "outside/sign_in/sign_in.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;

namespace Quenwick::User {
namespace {

// Changing either key abandons the sign-in already stored on a device.
constexpr const char* kUserIdKey = "_frbSgnInUserId_gvMygD";
constexpr const char* kTypeKey = "_frbSgnType_gvMygD";

} // namespace

void FirebaseUserDataStorage::Initialize(Ref<IContext> context) {
    m_Context = context;
    m_IdService = context->Locator()->Get<IIdService>();
    m_FirebaseDatabaseService = context->Locator()->Get<IFirebaseDatabaseService>();
    m_User = context->Locator()->Get<User>();
    m_UserDataLocalStorage = std::make_shared<UserDataLocalStorage>();
}

void FirebaseUserDataStorage::DeInitialize() {
    m_Context = nullptr;
    m_SignInService = nullptr;
    m_IdService = nullptr;
    m_FirebaseDatabaseService = nullptr;
    m_User = nullptr;
}

// None until a login has succeeded in this session; the type kept in the preferences is not
// consulted.
SignInServiceType FirebaseUserDataStorage::Type() const {
    return m_SignInService ? m_SignInService->Type() : SignInServiceType::None;
}

std::string FirebaseUserDataStorage::UserId() const {
    return Preferences::GetString(kUserIdKey);
}

void FirebaseUserDataStorage::SetUserId(const std::string& userId) {
    Preferences::SetString(kUserIdKey, userId);
}

// The preferences hold the enumerator's number, so renumbering the enumeration would change what a
// stored value means.
SignInServiceType FirebaseUserDataStorage::CurrentType() const {
    return static_cast<SignInServiceType>(Preferences::GetInt(kTypeKey, static_cast<int>(SignInServiceType::None)));
}

void FirebaseUserDataStorage::SetCurrentType(SignInServiceType type) {
    Preferences::SetInt(kTypeKey, static_cast<int>(type));
}

Task<> FirebaseUserDataStorage::Load(Ref<IUserDataSave> userDataSave) {
    try {
        if (co_await LoadIfCloudIsNewer(userDataSave))
            co_return;
    } catch (const std::exception& error) {
        LogWarning("The cloud's copy of the player's data cannot be read: {:.200}", error.what());
        // Otherwise a module that the save file lacks would keep the cloud's text.
        userDataSave->Load(DataModules::ModuleTexts(), {});
    }
    co_await m_UserDataLocalStorage->Load(userDataSave);
}

// Asks for the counter alone first, so the whole record is fetched only when it is worth loading.
// With 5 saves counted here and 7 in the cloud, the record is loaded and the local count becomes
// 7; with 7 on both sides the file wins.
Task<bool> FirebaseUserDataStorage::LoadIfCloudIsNewer(Ref<IUserDataSave> userDataSave) {
    // A local copy, so that DeInitialize, which clears the member, does not pull the service away
    // during a wait.
    const Ref<IFirebaseDatabaseService> cloud = m_FirebaseDatabaseService;
    const std::string dataId = cloud->GetMD5(UserId());
    const std::int64_t serverCounter = co_await cloud->LoadDataCounterAsync(dataId);
    // 0 stands for a missing record and for a failed request alike, and both leave the choice to
    // the file.
    if (serverCounter == 0 || cloud->DataCounter() >= serverCounter)
        co_return false;

    const std::optional<FirebaseUserData> record = co_await cloud->LoadProfileAsync(dataId);
    // Checked again with the record's own counter: it comes from a second request, and either
    // count may have moved during the waits.
    if (!record || cloud->DataCounter() >= record->Counter())
        co_return false;
    userDataSave->Load(record->Data());
    // Raised only once the text has been loaded. If it were raised earlier, a text that throws
    // would leave the device's older save looking as new as the cloud's.
    cloud->SetDataCounter(record->Counter());
    co_return true;
}

void FirebaseUserDataStorage::Save(IUserDataSave& userDataSave, bool force) {
    std::string text;
    // A write still owed forces the text out even if nothing has changed since; when this returns
    // false, neither copy is written.
    if (!userDataSave.Save(text, force || IsWriteOwed()))
        return;

    // Set before the file is written: if that write throws, the text stays owed and WriteOwed can
    // still send it to the server.
    m_OwedToServer = std::move(text);
    m_UserDataLocalStorage->Save(userDataSave, /*force=*/true);
    WriteToServer(force);
}

void FirebaseUserDataStorage::WriteOwed() {
    m_UserDataLocalStorage->WriteOwed();
    // It is late already: the pause between two writes that keeps the server from being flooded does not hold it up.
    if (m_OwedToServer)
        WriteToServer(/*force=*/true);
}

// Requires an owed text, as the optional is dereferenced unchecked. It is emptied as the request
// starts and the outcome is not awaited, so a request that fails is not repeated from here.
void FirebaseUserDataStorage::WriteToServer(bool force) {
    const bool isPayer = m_User->Data()->ShopUserData->IsPayer;
    m_FirebaseDatabaseService
        ->WriteToServerAsync(force, *std::exchange(m_OwedToServer, std::nullopt), Type(), m_IdService->VelmorId(),
                             isPayer)
        .Forget();
}

// The cloud's part runs on in the background, so its record may still exist when this returns.
void FirebaseUserDataStorage::Clear() {
    m_UserDataLocalStorage->Clear();
    m_FirebaseDatabaseService->Clear().Forget();
}

Task<bool> FirebaseUserDataStorage::LoginWithService() {
    LogInfo(Format("#### FirebaseProfileService, LoginWithDefault CurrentType: {0}", CurrentType()));
    // Has to precede the social login: it asks for the server authorisation code from which the
    // credential is made below.
    InitGooglePlayServices();

    const bool success = co_await TryLoginWithService(SignInServiceType::Social);
    LogInfo(Format("#### FirebaseProfileService, Social login result: {0}, dataId: {1}", success, UserId()));
    if (!success)
        co_return co_await LoginWithDefault();

    LogInfo("#### FirebaseProfileService, Social login user name: {}", Installed<ISocialPlatform>().LocalUserName());
    // Set on this path only; a fallback to the default login leaves the credential as it was.
    m_Credential = CloudCredential{Installed<IGameServices>().ServerAuthCode()};
    LogInfo("#### FirebaseProfileService, credential: {}", FullTypeName(typeid(CloudCredential)));
    co_return true;
}

Task<bool> FirebaseUserDataStorage::LoginWithDefault() {
    const bool success = co_await TryLoginWithService(SignInServiceType::Default);
    LogInfo(Format("#### LoginWithDefault, Default login result: {0}, dataId: {1}", success, UserId()));
    co_return success;
}

Task<bool> FirebaseUserDataStorage::TryLoginWithService(SignInServiceType type) {
    const Ref<ISignInService> service = GetSignInService(type);
    if (!service)
        co_return false;

    // Shared, since the answer may outlive this task.
    const auto outcome = std::make_shared<std::optional<bool>>();
    // The login is adopted before the outcome is set, so the waiting task finds the user's id and
    // type already stored when it resumes.
    service->Login({this, [this, outcome](const Ref<ISignInService>& provider, bool success, const std::string& id) {
                        if (success)
                            AdoptLogin(provider, id);
                        *outcome = success;
                    }});
    co_await WaitUntil([outcome] { return outcome->has_value(); });
    co_return outcome->value();
}

// Reached only after a success. A failed login therefore leaves the id of the last successful one
// in the preferences, and a load goes on using it for the record's key.
void FirebaseUserDataStorage::AdoptLogin(const Ref<ISignInService>& provider, const std::string& userId) {
    m_SignInService = provider;
    SetUserId(userId);
    SetCurrentType(provider->Type());
}

Ref<ISignInService> FirebaseUserDataStorage::GetSignInService(SignInServiceType type) const {
    const Ref<ILocator> locator = m_Context->Locator();
    switch (type) {
    case SignInServiceType::Default:
        return locator->Get<IDefaultSignService>();
    case SignInServiceType::Facebook:
        return locator->Get<IFacebookService>();
    case SignInServiceType::Social:
        return locator->Get<ISocialSignInService>();
    // A type without a provider, such as None, gives null, which TryLoginWithService turns into a
    // failed login.
    default:
        return nullptr;
    }
}

void FirebaseUserDataStorage::InitGooglePlayServices() {
    IGameServices& services = Installed<IGameServices>();
    services.Initialize({.RequestServerAuthCode = true, .ForceRefresh = false});
    services.Activate();
}

} // namespace Quenwick::User
