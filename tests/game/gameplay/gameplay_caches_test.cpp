/*
 * Fills an enemy cache from settings in which one prefab points at an effect, and expects the
 * filling to throw and to leave no handle on that prefab.
 */
#include "game/data/settings/enemy_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/game_types.h"
#include "game/gameplay/level/gameplay_caches.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>

using namespace Gameplay;
using Quenwick::Settings::SettingsManager;

namespace {

class GameplayCachesTest : public Testing::EngineTest {
protected:
    GameplayCachesTest() {
        Orvalis::Game::RegisterGameTypes();
        SettingsManager::LoadSetting(0);
    }
};

TEST_F(GameplayCachesTest, ATemplateWithoutItsComponentFailsTheFillingAndIsLetGo) {
    const auto enemies = SettingsManager::EnemySettingsCollection();
    // The reference matters: assigning to a copy would leave the loaded settings, and so the
    // cache's input, unchanged.
    auto& prefab = enemies->GetChildSetting(enemies->GetChildKeys().front())->Prefab;
    prefab = Utils::AssetReferenceAuto("Templates/Effects/Dust");

    const auto cache = std::make_shared<EnemyCache>();
    EXPECT_THROW(Await(cache->InitializeAsync(nullptr)), std::runtime_error);
    TakeErrors();
    EXPECT_FALSE(prefab.Handle());
}

} // namespace
