/*
 * Loads an asset by key in a later frame and reports through a shared handle, and reads such keys
 * from JSON.
 */
#include "engine/assets/asset_reference.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"

#include <fmt/format.h>

#include <exception>

namespace Engine {
namespace {

// Key and handle are taken by value, so the task does not depend on the reference that began it.
Task<> LoadNextFrame(std::string key, std::shared_ptr<LoadHandle> handle) {
    co_await NextFrame();
    try {
        handle->Asset = Assets::TryLoad(key);
        if (!handle->Asset)
            handle->Error = "There is no asset " + key;
    } catch (...) {
        handle->Error = fmt::format("Loading {}: {}", key, Describe(std::current_exception()));
        LogError(handle->Error);
    }
    // Set last, so whoever sees the status change finds the asset or the error in place.
    handle->Status = handle->Asset ? LoadStatus::Succeeded : LoadStatus::Failed;
}

} // namespace

bool AssetReference::IsKeyValid() const {
    return Assets::Exists(m_Key);
}

std::shared_ptr<const LoadHandle> AssetReference::LoadAsync() {
    const auto handle = std::make_shared<LoadHandle>();
    LoadNextFrame(m_Key, handle).Forget();
    return m_Handle = handle;
}

void AssetReference::ReadKey(const Json& json) {
    m_Place = json.Place();
    // A required key lets the JsonError through to the caller; otherwise it is logged and the key
    // ends up empty.
    if (m_Need == AssetNeed::Required) {
        m_Key = Assets::ReadPath(json);
        return;
    }
    try {
        m_Key = Assets::ReadPath(json);
    } catch (const JsonError& error) {
        LogError("{}; it is left out", error.what());
        m_Key.clear();
    }
}

} // namespace Engine
