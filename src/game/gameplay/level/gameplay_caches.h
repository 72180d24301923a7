#pragma once

#include "engine/scene/instantiate.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/loading/asset_load_extensions.h"
#include "framework/core/pooling/object_cache.h"
#include "game/gameplay/enemies/enemy_controller.h"

#include <string>

namespace Gameplay {

/// A cache that fills itself, while its scene starts, with every kind that a settings collection lists. Placing a
/// level therefore never loads an asset.
template <class TID, class TInstance, class TCollection>
class SettingsCache : public ObjectCache<TID, TInstance>, public Framework::Core::IInitializeWithContextAsync<> {
public:
    virtual Engine::Task<> InitializeCache(std::string cacheName) {
        this->Initialize(cacheName, /*createParent=*/true, /*dontDestroy=*/true, /*setActiveStatus=*/false);
        const auto collection = Quenwick::Settings::BaseSettingsManager::Get<TCollection>();
        for (const auto& key : collection->GetChildKeys()) {
            const auto settings = collection->GetChildSetting(key);
            const Engine::Ref<TInstance> loaded =
                co_await Quenwick::Game::Utils::AssetLoadExtensions::LoadRequiredComponent<TInstance>(settings->Prefab);
            // The cache copies from a copy of its own, which stays when the asset is released.
            const Engine::Ref<TInstance> prefab = Engine::Instantiate(loaded);
            prefab->GetGameObject()->SetActive(false);
            this->Allocate(TID(key), prefab, settings->CacheInitAllocCount, /*newInstances=*/false);
            settings->Prefab.UnloadAsset();
        }
    }

    void DeInitialize() override { ObjectCache<TID, TInstance>::DeInitialize(); }

protected:
    void OnNewInstance(const TID&, const Engine::Ref<TInstance>&) override {}
};

class EnemyCache final
    : public SettingsCache<Settings::EnemySettingsID, EnemyController, Settings::EnemySettingsCollection> {
public:
    Engine::Task<> InitializeAsync(Engine::Ref<Framework::Core::IContext>) override {
        return InitializeCache("EnemyCache");
    }
};

class GameplayObjectCache final : public SettingsCache<Settings::GameplayObjectSettingsID, GameplayObject,
                                                       Settings::GameplayObjectSettingsCollection> {
public:
    Engine::Task<> InitializeAsync(Engine::Ref<Framework::Core::IContext>) override {
        return InitializeCache("TrapCache");
    }
};

} // namespace Gameplay
