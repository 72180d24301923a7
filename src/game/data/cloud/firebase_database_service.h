#pragma once

#include "framework/core/services/time_service.h"
#include "game/data/cloud/firebase_base_service.h"
#include "game/data/cloud/firebase_user_data.h"
#include "game/data/sign_in/sign_in_service.h"
#include "outside/cloud/cloud.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quenwick::User {

/// The asset "Settings/Cloud".
class CloudSettings final : public Engine::Object {
public:
    static Engine::Ref<CloudSettings> Get();

    void Fields(Engine::FieldList& fields) override;

    /// Goes into every record's key: under another salt no record is found again.
    std::string Salt;
};

/// The player's record in the cloud, and the count of local saves that says which of the two copies is newer.
///
/// A request that fails or runs out of time is not reported: it finds nothing, or writes nothing.
class IFirebaseDatabaseService : public Framework::Core::IService {
public:
    virtual std::int64_t DataCounter() const = 0;
    /// The record's counter, or 0. Fails if the record holds something else in its place.
    virtual Engine::Task<std::int64_t> LoadDataCounterAsync(std::string dataId) = 0;
    /// Nothing unless the record can be read and holds a save text.
    virtual Engine::Task<std::optional<FirebaseUserData>> LoadProfileAsync(std::string dataId) = 0;
    /// Counts the save. Unless forced, at most one save in two minutes goes on to the server.
    virtual Engine::Task<> WriteToServerAsync(bool force, std::string data, SignInServiceType signInType,
                                              std::string velmorId, bool isPayer) = 0;
    /// The key of that user's record.
    virtual std::string GetMD5(const std::string& userId) const = 0;
    virtual void SetDataCounter(std::int64_t counter) = 0;
    /// Empties the record, and stops writing to it.
    virtual Engine::Task<> Clear() = 0;
};

/// Reads and writes nothing until `InitAsync` has succeeded.
class FirebaseDatabaseService final : public FirebaseBaseService,
                                      public IFirebaseDatabaseService,
                                      public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    /// Signs in to the cloud, anonymously if there is no credential. False if that failed.
    Engine::Task<bool> InitAsync(std::string signInDataId, std::optional<Outside::CloudCredential> credential);

    /// The key of the record that is written.
    const std::string& DataId() const { return m_DataId; }
    /// Takes the key of that user's record, or none for an empty id.
    void SetDataId(const std::string& userId);

    std::int64_t DataCounter() const override;
    Engine::Task<std::int64_t> LoadDataCounterAsync(std::string dataId) override;
    Engine::Task<std::optional<FirebaseUserData>> LoadProfileAsync(std::string dataId) override;
    Engine::Task<> WriteToServerAsync(bool force, std::string data, SignInServiceType signInType, std::string velmorId,
                                      bool isPayer) override;
    std::string GetMD5(const std::string& userId) const override;
    void SetDataCounter(std::int64_t counter) override;
    Engine::Task<> Clear() override;

private:
    bool CanReach(const std::string& dataId) const { return m_Initialized && !dataId.empty(); }
    Engine::Task<std::optional<std::string>> Read(std::string path);

    std::string m_DataId;
    Engine::DateTime m_LastWriteTime;
    Engine::Ref<Outside::ICloudAuth> m_Auth;
    Engine::Ref<Outside::ICloudDatabase> m_Database;
    Engine::Ref<Framework::Core::ITimeService> m_TimeService;
};

} // namespace Quenwick::User
