/*
 * Each request first awaits `RoundTrip` and turns its refusal into that call's own failure answer.
 * The database holds no tree in memory: a read or write parses the whole file anew, so it sees
 * what another launch has written, and a write puts the whole tree back.
 */
#include "outside/cloud/local_cloud.h"

#include "engine/core/log.h"
#include "engine/runtime/file.h"
#include "engine/serialization/json.h"

#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Engine;

namespace Outside {
namespace {

// "users/7" gives "users" and "7". Doubled slashes are not merged: "a//b" has an empty key in the
// middle.
std::vector<std::string> KeysOf(const std::string& path) {
    std::vector<std::string> keys;
    for (const auto key : std::views::split(path, '/'))
        keys.emplace_back(key.begin(), key.end());
    return keys;
}

Json ReadTree(const std::filesystem::path& file) {
    return Json::Parse(File::Read(file).value_or("{}"), file.string());
}

std::optional<std::string> ValueAt(const Json& tree, const std::string& path) {
    const Json* node = &tree;
    for (const std::string& key : KeysOf(path)) {
        node = node->Find(key);
        if (!node)
            return std::nullopt;
    }
    return node->Dump();
}

void SetValueAt(Json& tree, const std::string& path, Json value) {
    Json* node = &tree;
    for (const std::string& key : KeysOf(path)) {
        // A plain value in the way gives up its place: writing 5 to "a/b" in {"a": 1} turns the 1
        // into an object and ends as {"a": {"b": 5}}.
        if (!node->IsObject())
            node->Replace(Json::MakeObject());
        Json* child = node->Find(key);
        node = child ? child : &node->Set(key, {});
    }
    node->Replace(std::move(value));
}

} // namespace

Task<DependencyStatus> LocalCloudDependencies::CheckAndFix() {
    co_return co_await RoundTrip() ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

Task<bool> LocalCloudAuth::SignIn(std::optional<CloudCredential> credential) {
    // A refused sign-in returns before the assignment below, so the credential of the last success
    // stays.
    if (!co_await RoundTrip() || (credential && credential->ServerAuthCode.empty()))
        co_return false;
    m_Credential = std::move(credential);
    co_return true;
}

Task<std::optional<std::string>> LocalCloudDatabase::Read(std::string path) {
    if (!co_await RoundTrip())
        co_return std::nullopt;
    try {
        co_return ValueAt(ReadTree(m_File), path);
    } catch (const std::runtime_error& error) {
        LogWarning("The cloud database cannot be read: {}", error.what());
        co_return std::nullopt;
    }
}

Task<bool> LocalCloudDatabase::Write(std::string path, std::string json) {
    // Copied before the wait. If a purge raises the count from 2 to 3 meanwhile, the two differ
    // and the file is left untouched.
    const int purgeCount = m_PurgeCount;
    if (!co_await RoundTrip() || purgeCount != m_PurgeCount)
        co_return false;
    try {
        // Nothing is awaited between reading the tree and replacing the file, so no other
        // coroutine of this thread can change it in between and have its write lost.
        Json tree = ReadTree(m_File);
        SetValueAt(tree, path, Json::Parse(json));
        File::Replace(m_File, tree.Dump());
        co_return true;
    } catch (const std::runtime_error& error) {
        LogWarning("The cloud database cannot be written: {}", error.what());
        co_return false;
    }
}

} // namespace Outside
