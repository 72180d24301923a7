#include "engine/assets/asset_reference.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

Task<> LoadNextFrame(std::string key, std::shared_ptr<LoadHandle> handle) {
    co_await NextFrame();
    RunLogged("Loading " + key, [&] { handle->Asset = Assets::TryLoad(key); });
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
    m_Key = Assets::ReadPath(json);
}

} // namespace Engine
