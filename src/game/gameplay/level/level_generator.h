#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/level_theme_settings.h"
#include "game/gameplay/level/level_dimensions.h"

#include <optional>
#include <vector>

namespace Gameplay {

class BreakableWallBuilder;
class EnemyCache;
class EnemyController;
class GameplayObject;
class GameplayObjectCache;
class RoadGenerator;
class TargetPlatformsSpawner;

/// Builds a level: the roads of its theme, the walls over the platform row, and the enemies, traps and boosters that
/// its settings ask for. Those are borrowed from the caches until the level is cleared.
class LevelGenerator final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    void Initialize(Engine::Ref<EnemyCache> enemyCache, Engine::Ref<GameplayObjectCache> gameObjectCache);

    /// Everything placed: the traps and boosters, then the final enemy, then the other enemies.
    const std::vector<Engine::Ref<GameplayObject>>& GameplayObjects() const { return m_GameplayObjects; }
    /// Without the final one.
    const std::vector<Engine::Ref<EnemyController>>& Enemies() const { return m_Enemies; }
    /// The last one placed, also after the level is cleared.
    const Engine::Ref<EnemyController>& FinalGuy() const { return m_FinalGuy; }
    const Engine::Ref<TargetPlatformsSpawner>& PlatformSpawner() const { return m_TargetPlatformsSpawner; }

    // The steps of a level's set-up, in their order.

    Engine::Task<> DespawnGameplayObjects();
    /// If the theme's roads cannot be loaded the task fails, and the present theme stays.
    Engine::Task<> SetLevelTheme(Settings::LevelThemeSettingsID themeID);
    void SetLevelDimensions(const LevelDimensions& dim);
    void SpawnTargetPlatforms(const LevelDimensions& dim);
    /// In place of the last level's.
    void SpawnWalls(const LevelDimensions& dim);
    Engine::Task<> SpawnGameplayObjects(LevelDimensions dim, Settings::LevelSettingsID levelSetup,
                                        Settings::LevelSettingsID bonusSetup);
    void SetupTargetPlatformsMultiplier(int extraMultiplierAddition);

    /// Fills a stretch of road with segments, each a line of enemies, one object or nothing.
    void SpawnLevelPart(float zFrom, float zTo, const Settings::LevelSettings& levelSetup, float roadHalfWidth);
    Engine::Ref<EnemyController> SpawnEnemy(const Engine::Vector3& position, const Settings::LevelEnemy& enemyItem,
                                            const std::optional<Engine::Quaternion>& rotation = std::nullopt);
    Engine::Ref<EnemyController> SpawnFinalGuy(const Settings::EnemySettingsID& enemyID,
                                               const Engine::Vector3& position);

    /// Raised with the final enemy at the end of SpawnGameplayObjects.
    Engine::Event<Engine::Ref<EnemyController>> OnThemeSetupDone;

private:
    /// Both return the z at which their segment ends.
    float SpawnEnemyLine(float z, float zTo, const Settings::LevelSettings& levelSetup, float roadHalfWidth);
    float SpawnObject(float z, const Settings::GameplayObjectSettingsID& id, float roadHalfWidth);

    Engine::Ref<EnemyController> TakeEnemy(const Settings::EnemySettingsID& enemyID);
    void ReturnEnemy(const Engine::Ref<EnemyController>& enemy);
    void ReplaceRoad(Engine::Ref<RoadGenerator>& road, const Engine::Ref<RoadGenerator>& prefab);

    Engine::Ref<Engine::Transform> m_FinalWall;
    Engine::Ref<Engine::Transform> m_BreakableWallsHolder;
    Engine::Ref<TargetPlatformsSpawner> m_TargetPlatformsSpawner;
    Engine::Ref<BreakableWallBuilder> m_WallBuilder;
    /// Both count platforms.
    int m_WallDistance = 0;
    int m_FirstWallAt = 0;
    /// Extra metres after every segment of a stretch, from its first object on.
    float m_TrapGap = 0;

    Engine::Ref<EnemyCache> m_EnemyCache;
    Engine::Ref<GameplayObjectCache> m_GameplayObjectCache;

    std::optional<Settings::LevelThemeSettingsID> m_ThemeID;
    Engine::Ref<RoadGenerator> m_RoadGenerator;
    Engine::Ref<RoadGenerator> m_BonusRoadGenerator;

    std::vector<Engine::Ref<GameplayObject>> m_GameplayObjects;
    std::vector<Engine::Ref<EnemyController>> m_Enemies;
    Engine::Ref<EnemyController> m_FinalGuy;
    bool m_IsFinalGuyPlaced = false;
};

} // namespace Gameplay
