/*
 * Keeps one player's record in the cloud database, under an id derived from the user's.
 * `Initialize` fetches the services, and `InitAsync` then sets the id and signs in; loading,
 * writing and clearing first ask `CanReach` and give up quietly if it refuses. Each exchange with
 * the database has a time limit, so a silent server cannot hold a caller for ever. A counter in
 * the local preferences goes up with the writes asked for and is stored in the record.
 */
#include "game/data/cloud/firebase_database_service.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/encoding/base64.h"
#include "engine/serialization/codecs.h"
#include "framework/userdata/data_manager.h"
#include "game/data/cloud/firebase_utils.h"
#include "game/data/cloud/json_builder.h"

#include <algorithm>
#include <exception>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;

namespace Quenwick::User {
namespace {

constexpr const char* kCounterKey = "firebaseDataCounter_gvMygD";
/// Keeps the stored float within what an integer can hold.
constexpr float kCounterLimit = 1e18f;

constexpr double kReadSeconds = 45;
constexpr double kWriteSeconds = 40;
constexpr double kClearSeconds = 15;
constexpr double kMinutesBetweenWrites = 2;

} // namespace

Ref<CloudSettings> CloudSettings::Get() {
    return Engine::Assets::Load<CloudSettings>("Settings/Cloud");
}

void CloudSettings::Fields(FieldList& fields) {
    fields.Add("Salt", Salt);
}

void FirebaseDatabaseService::Initialize(Ref<IContext> context) {
    m_Auth = &Installed<ICloudAuth>();
    m_Database = &Installed<ICloudDatabase>();
    m_TimeService = context->Locator()->Get<ITimeService>();
    m_DataId.clear();
}

void FirebaseDatabaseService::DeInitialize() {
    m_Auth = nullptr;
    m_Database = nullptr;
    m_TimeService = nullptr;
    m_DataId.clear();
    m_Initialized = false;
}

// The flag drops first and rises only at the end, so a failed sign-in leaves the service
// uninitialized, though with the new data id already set.
Task<bool> FirebaseDatabaseService::InitAsync(std::string signInDataId, std::optional<CloudCredential> credential) {
    m_Initialized = false;
    SetDataId(signInDataId);
    if (!co_await m_Auth->SignIn(std::move(credential)))
        co_return false;

    m_Database->PurgeOutstandingWrites();
    m_Initialized = true;
    co_return true;
}

// An empty user id stays empty; hashed with the salt, it would pass for the id of a real record.
void FirebaseDatabaseService::SetDataId(const std::string& userId) {
    m_DataId = userId.empty() ? "" : GetMD5(userId);
}

// The salt is part of what is hashed, so changing it would move every player to another record and
// leave the old ones unfound.
std::string FirebaseDatabaseService::GetMD5(const std::string& userId) const {
    return FirebaseUtils::GetMd5(userId, CloudSettings::Get()->Salt);
}

std::int64_t FirebaseDatabaseService::DataCounter() const {
    // The clamp has to come before the cast, because converting a float beyond the integer's range
    // is undefined behaviour.
    return static_cast<std::int64_t>(std::clamp(Preferences::GetFloat(kCounterKey), -kCounterLimit, kCounterLimit));
}

void FirebaseDatabaseService::SetDataCounter(std::int64_t counter) {
    Preferences::SetFloat(kCounterKey, static_cast<float>(counter));
    Preferences::Save();
}

Task<std::optional<std::string>> FirebaseDatabaseService::Read(std::string path) {
    const auto read = m_Database->Read(std::move(path));
    // A read that runs out of time gives the same empty result as one without a value.
    co_return co_await CompletesWithin(read, kReadSeconds) ? read.Result() : std::nullopt;
}

// Reads only the field "c" that `WriteToServerAsync` stores, not the whole record. 0 can mean a
// missing counter as well as a server that did not answer, so it does not prove that there is no
// record.
Task<std::int64_t> FirebaseDatabaseService::LoadDataCounterAsync(std::string dataId) {
    if (!CanReach(dataId))
        co_return 0;
    const std::optional<std::string> json = co_await Read(dataId + "/c");
    const Json counter = json ? Json::Parse(*json) : Json();
    co_return counter.IsNull() ? 0 : counter.AsInteger();
}

// Gives nothing for an unreachable service, a late answer, an unreadable record or one without any
// module, and callers cannot tell these apart.
Task<std::optional<FirebaseUserData>> FirebaseDatabaseService::LoadProfileAsync(std::string dataId) {
    if (!CanReach(dataId))
        co_return std::nullopt;
    const std::optional<std::string> json = co_await Read(dataId);
    if (!json)
        co_return std::nullopt;

    try {
        // A text without a module would load as a new player.
        FirebaseUserData record = FirebaseUserData::Parse(*json);
        if (!DataModules::DataManager::GetLines(record.Data(), /*removeEmptyLines=*/true).empty())
            co_return record;
    } catch (const std::exception& error) {
        LogWarning("The cloud record cannot be read: {:.200}", error.what());
    }
    co_return std::nullopt;
}

Task<> FirebaseDatabaseService::WriteToServerAsync(bool force, std::string data, SignInServiceType signInType,
                                                   std::string velmorId, bool isPayer) {
    if (!CanReach(m_DataId) || data.empty())
        co_return;
    // Counted before the pause is checked, so skipped writes count too. From 7, a first call
    // writes 8, a second one a minute later only raises the counter to 9, and a third after three
    // minutes writes 10.
    SetDataCounter(DataCounter() + 1);
    // Measured on the device's clock alone: against the game's clock, which the server and the tester's warp set,
    // the pause could last for hours or not at all.
    const DateTime now = DateTime::UtcNow();
    if (!force && (now - m_LastWriteTime).TotalMinutes() < kMinutesBetweenWrites)
        co_return;

    // Set before the write is sent, so a write that fails or times out starts the pause as well,
    // and so does a forced one.
    m_LastWriteTime = now;
    // Older writes still waiting are dropped first, as this record replaces what they carry.
    m_Database->PurgeOutstandingWrites();

    JsonBuilder record;
    record.AddNumber("c", DataCounter()).AddString("id", m_DataId).AddString("vid", velmorId);
    // Base64 keeps quotes, line breaks and other special characters of the data out of the JSON
    // text.
    record.AddString("d", ToBase64(AsBytes(data))).AddNumber("t", FirebaseUtils::GetUnixTime()).AddNumber("p", isPayer);
    if (signInType != SignInServiceType::None)
        record.AddNumber("sn", static_cast<int>(signInType));
    record.AddNumber("v", FirebaseUserData::kVersion);
    // The outcome is not passed on: the caller resumes after 40 seconds at the latest, whether or
    // not the record arrived.
    co_await CompletesWithin(m_Database->Write(m_DataId, record.GetString()), kWriteSeconds);
}

// Writes a record that holds only the id and a mark, with neither counter nor data. The service
// counts as uninitialized afterwards even if that write timed out or was never sent, until
// `InitAsync` succeeds again.
Task<> FirebaseDatabaseService::Clear() {
    if (CanReach(m_DataId)) {
        const std::string cleared = JsonBuilder().AddString("id", m_DataId).AddString("clr", "1").GetString();
        co_await CompletesWithin(m_Database->Write(m_DataId, cleared), kClearSeconds);
    }
    m_Initialized = false;
}

} // namespace Quenwick::User
