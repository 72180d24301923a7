#pragma once

#include "engine/core/task.h"

#include <optional>
#include <string>

namespace Outside {

enum class DependencyStatus { Available, Unavailable };

/// What the cloud services need on the device.
class ICloudDependencies {
public:
    virtual ~ICloudDependencies() = default;

    virtual Engine::Task<DependencyStatus> CheckAndFix() = 0;
};

/// Proves to the cloud who the player is.
struct CloudCredential {
    /// From the game services. A secret: it never goes to the log.
    std::string ServerAuthCode;
};

class ICloudAuth {
public:
    virtual ~ICloudAuth() = default;

    /// Anonymously if there is no credential. False if the sign-in failed.
    virtual Engine::Task<bool> SignIn(std::optional<CloudCredential> credential) = 0;
};

/// One tree of JSON. A path is the keys from its root, joined by "/". A request may never be answered.
class ICloudDatabase {
public:
    virtual ~ICloudDatabase() = default;

    /// The JSON at the path. Nothing if there is none, or if the read failed.
    virtual Engine::Task<std::optional<std::string>> Read(std::string path) = 0;
    /// Replaces everything at the path. False if it was not written.
    virtual Engine::Task<bool> Write(std::string path, std::string json) = 0;
    /// Withdraws the writes that are still on their way.
    virtual void PurgeOutstandingWrites() = 0;
};

} // namespace Outside
