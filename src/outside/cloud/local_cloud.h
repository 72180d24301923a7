#pragma once

#include "outside/cloud/cloud.h"
#include "outside/stand_in.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Outside {

/// Finds everything available, unless it is failing.
class LocalCloudDependencies final : public StandIn, public ICloudDependencies {
public:
    Engine::Task<DependencyStatus> CheckAndFix() override;
};

/// Admits everyone but the bearer of an empty credential.
class LocalCloudAuth final : public StandIn, public ICloudAuth {
public:
    Engine::Task<bool> SignIn(std::optional<CloudCredential> credential) override;

    /// That of the last sign-in that succeeded; none if it was anonymous.
    const std::optional<CloudCredential>& Credential() const { return m_Credential; }

private:
    std::optional<CloudCredential> m_Credential;
};

/// Keeps the tree in one file, which launches with different data folders can share. While that file cannot be read or
/// written, requests fail with a warning.
class LocalCloudDatabase final : public StandIn, public ICloudDatabase {
public:
    explicit LocalCloudDatabase(std::filesystem::path file) : m_File(std::move(file)) {}

    Engine::Task<std::optional<std::string>> Read(std::string path) override;
    Engine::Task<bool> Write(std::string path, std::string json) override;
    void PurgeOutstandingWrites() override { ++m_PurgeCount; }

private:
    std::filesystem::path m_File;
    int m_PurgeCount = 0;
};

} // namespace Outside
