/*
 * Fills the pool that AudioManager takes its audio sources from with copies of the settings'
 * template.
 */
#include "framework/audio/audio_source_cache.h"

#include "framework/audio/audio_action_settings_id.h"
#include "framework/audio/audio_system_settings.h"
#include "framework/core/loading/asset_load_extensions.h"

using namespace Engine;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadGameObjectWithComponent;

namespace Music {
namespace {

constexpr int kInitialSourceCount = 3;

} // namespace

Task<> AudioSourceCache::InitializeCache(std::string cacheName) {
    Initialize(cacheName, /*createParent=*/true, /*dontDestroy=*/true, /*setActiveStatus=*/true);
    // Loading has to end before Allocate, which needs the template; AudioManager in turn awaits
    // this whole task before it makes its main controller.
    const Ref<AudioSource> prefab =
        co_await LoadGameObjectWithComponent<AudioSource>(AudioActionSettingsId::GetCollection()->AudioSourceTemplate);
    Allocate(kKey, prefab, kInitialSourceCount, /*newInstances=*/false);
}

} // namespace Music
