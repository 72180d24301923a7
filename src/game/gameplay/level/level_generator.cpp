/*
 * Builds a level's roads, platforms, walls, enemies and objects, and takes them down again. The
 * theme has to be set first, as it brings the two roads and names the final enemy. SpawnLevelPart
 * then walks along z and fills each place with a line of enemies, one trap or booster, or nothing.
 * Enemies and objects come from caches, so the lists record what is out and DespawnGameplayObjects
 * gives it back.
 */
#include "game/gameplay/level/level_generator.h"

#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/math_extensions.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/level/gameplay_caches.h"
#include "game/gameplay/level/target_platforms_spawner.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "game/gameplay/scenery/road_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Settings;
using namespace Utils::ExtensionsUtils;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadRequiredComponent;
using Quenwick::Settings::SettingsManager;

namespace Gameplay {

namespace {

/// Between an enemy and the road's edge.
constexpr float kEnemyEdgeMargin = 0.5f;
/// Between each enemy of a pair and the middle of their line.
constexpr float kPairOffset = 0.7f;
/// The most by which a line drifts sideways from one enemy to the next.
constexpr float kMaxLineDrift = 1;
constexpr float kQuarterTurn = 90;
constexpr int kMaxQuarterTurns = 4;
/// Far above a shipped level, which places some 4 walls of 24 bricks, and some 120 enemies and objects.
constexpr int kMostBricks = 2000;
constexpr int kMostWallSpacing = 1000;
constexpr std::size_t kMostPlaced = 1000;

int PlatformCount() {
    return SettingsManager::GeneralSettings()->FinalPlatformsCount;
}

/// Weighs the entries for a place, and says whether any of them may stand there.
bool WeighObjects(std::vector<LevelGameplayObject>& entries, WeightRandomizer<LevelGameplayObject>& chooser,
                  float startOffset, float endOffset) {
    for (LevelGameplayObject& entry : entries) {
        // The weight depends on the place, so the chooser is set up again when one changes. It has
        // to be the chooser that was built on this same list.
        if (entry.SetRandomWeightAccordingToPosition(startOffset, endOffset))
            chooser.InitRandomizer();
    }
    return std::ranges::any_of(entries, [](const LevelGameplayObject& entry) { return entry.Weight() > 0; });
}

} // namespace

void LevelGenerator::Fields(FieldList& fields) {
    fields.Add("m_FinalWall", m_FinalWall);
    fields.Add("m_BreakableWallsHolder", m_BreakableWallsHolder);
    fields.Add("m_TargetPlatformsSpawner", m_TargetPlatformsSpawner);
    fields.Add("m_WallBuilder", m_WallBuilder);
    fields.Add("m_WallDistance", m_WallDistance);
    fields.Add("m_FirstWallAt", m_FirstWallAt);
    fields.Add("m_TrapGap", m_TrapGap);
}

void LevelGenerator::OnAfterDeserialize() {
    if (m_TrapGap < 0)
        throw std::invalid_argument("With a negative m_TrapGap a level might never be filled");
    RequireWithin("m_WallDistance", m_WallDistance, 0, kMostWallSpacing);
    RequireWithin("m_FirstWallAt", m_FirstWallAt, 0, kMostWallSpacing);
}

void LevelGenerator::Initialize(Ref<EnemyCache> enemyCache, Ref<GameplayObjectCache> gameObjectCache) {
    m_EnemyCache = std::move(enemyCache);
    m_GameplayObjectCache = std::move(gameObjectCache);
}

// Each list is emptied and the flag cleared before anything goes back, so nothing is returned
// twice. The enemies go first: ReturnEnemy also strikes them from m_GameplayObjects, which leaves
// the last loop only the objects that belong in the other cache.
Task<> LevelGenerator::DespawnGameplayObjects() {
    for (const Ref<EnemyController>& enemy : std::exchange(m_Enemies, {}))
        ReturnEnemy(enemy);
    if (std::exchange(m_IsFinalGuyPlaced, false)) {
        m_FinalGuy->ResetThrow();
        ReturnEnemy(m_FinalGuy);
    }
    for (const Ref<GameplayObject>& object : std::exchange(m_GameplayObjects, {})) {
        object->GetGameObject()->SetActive(false);
        m_GameplayObjectCache->Return(object->GameObjectID(), object, /*setParent=*/false);
    }
    co_return;
}

// Both prefabs are loaded before anything is replaced, so a failed load leaves the old roads and
// theme in use. Setting the same theme again keeps its roads and loads nothing.
Task<> LevelGenerator::SetLevelTheme(LevelThemeSettingsID themeID) {
    if (m_ThemeID == themeID)
        co_return;
    const Ref<LevelThemeSettings> theme = themeID.Require();
    const Ref<RoadGenerator> mainRoad = co_await LoadRequiredComponent<RoadGenerator>(theme->MainRoadGeneratorPrefab);
    Ref<RoadGenerator> bonusRoad;
    try {
        bonusRoad = co_await LoadRequiredComponent<RoadGenerator>(theme->BonusRoadGeneratorPrefab);
    } catch (...) {
        theme->MainRoadGeneratorPrefab.UnloadAsset();
        throw;
    }

    ReplaceRoad(m_RoadGenerator, mainRoad);
    ReplaceRoad(m_BonusRoadGenerator, bonusRoad);
    // The old theme's prefabs are let go only after their roads have been replaced. The first
    // theme has no previous one to unload.
    if (const auto previous = std::exchange(m_ThemeID, themeID)) {
        previous->GetSettings()->MainRoadGeneratorPrefab.UnloadAsset();
        previous->GetSettings()->BonusRoadGeneratorPrefab.UnloadAsset();
    }
}

// Lays the parts end to end along z, and needs the roads of a theme. With the default sizes the
// bonus road starts at 200 and the platforms at 200 + 55 = 255; 30 platforms of 2 m would put the
// final wall at 315.
void LevelGenerator::SetLevelDimensions(const LevelDimensions& dim) {
    m_RoadGenerator->SetupPositionAndSize(Vector3(0), dim.RoadSize);
    m_BonusRoadGenerator->SetupPositionAndSize(kForward * dim.RoadLength(), dim.BonusStageSize);
    m_TargetPlatformsSpawner->GetTransform()->SetPosition(kForward * dim.PlatformRowStart());
    const float rowLength = m_TargetPlatformsSpawner->PlatformSize() * PlatformCount();
    m_FinalWall->SetPosition(kForward * (dim.PlatformRowStart() + rowLength));
}

void LevelGenerator::SpawnTargetPlatforms(const LevelDimensions& dim) {
    m_TargetPlatformsSpawner->SpawnTargetPlatforms(dim);
}

void LevelGenerator::SpawnWalls(const LevelDimensions&) {
    for (const Ref<Transform>& oldWall : m_BreakableWallsHolder->Children())
        DestroyImmediate(oldWall->GetGameObject());

    // Counted in platforms. With 30 platforms, the first wall at 6 and a distance of 6 there are
    // (30 - 6) / 6 = 4 walls, at 6, 12, 18 and 24, and the end of the row is left to the final
    // wall. A distance of 0 means no walls and must not reach the division.
    const int count = m_WallDistance == 0 ? 0 : (PlatformCount() - m_FirstWallAt) / m_WallDistance;
    if (count > 0 && count * m_WallBuilder->MostBricks() > kMostBricks)
        throw std::invalid_argument(fmt::format(
            "{}{} walls of up to {} bricks each (m_FirstWallAt, m_WallDistance, FinalPlatformsCount, and the wall's "
            "m_Width and m_Height) are more than the {} bricks that a level may have",
            ReadAt(), count, m_WallBuilder->MostBricks(), kMostBricks));
    for (int i = 0; i < count; ++i) {
        const float z = m_TargetPlatformsSpawner->PlatformSize() * (m_FirstWallAt + i * m_WallDistance);
        Instantiate(m_WallBuilder, m_BreakableWallsHolder)->GetTransform()->SetLocalPosition(kForward * z);
    }
}

Task<> LevelGenerator::SpawnGameplayObjects(LevelDimensions dim, LevelSettingsID levelSetup,
                                            LevelSettingsID bonusSetup) {
    // With the default sizes the road is filled from 15 to 200 and the bonus stage from 208 to
    // 247, with the final enemy beyond it at 254.5.
    SpawnLevelPart(dim.LevelContentStartOffset, dim.RoadLength(), *levelSetup.Require(), dim.RoadHalfWidth());
    SpawnLevelPart(dim.RoadLength() + dim.BonusStartSpawnOffset, dim.PlatformRowStart() - dim.BonusEndSpawnOffset,
                   *bonusSetup.Require(), dim.RoadHalfWidth());
    m_GameplayObjects.push_back(SpawnFinalGuy(m_ThemeID.value().Require()->FinalGuyID, dim.FinalGuyPosition()));
    // The enemies join the object list only now. SpawnLevelPart adds up the sizes of both lists
    // for its limit, and would count the road's enemies twice if they joined earlier.
    m_GameplayObjects.insert(m_GameplayObjects.end(), m_Enemies.begin(), m_Enemies.end());
    OnThemeSetupDone.Raise(m_FinalGuy);
    co_return;
}

void LevelGenerator::SetupTargetPlatformsMultiplier(int extraMultiplierAddition) {
    m_TargetPlatformsSpawner->SetupTargetPlatformsMultiplier(extraMultiplierAddition);
}

void LevelGenerator::SpawnLevelPart(float zFrom, float zTo, const LevelSettings& levelSetup, float roadHalfWidth) {
    // A copy, because the weights change with each place and the level's settings must keep
    // theirs.
    std::vector<LevelGameplayObject> objects = levelSetup.GameplayObjects;
    WeightRandomizer objectChooser(objects);
    // With safe zones of 10 and 5 on a stretch from 15 to 200, a line of enemies may start
    // anywhere from 25 to 195.
    const Vector2 enemyZone(zFrom + levelSetup.NoEnemySpawnSafezone.x, zTo - levelSetup.NoEnemySpawnSafezone.y);

    float gap = 0;
    for (float z = zFrom; z < zTo; z += gap + RandomBetween(levelSetup.SpaceSegmentLengthFromTo)) {
        if (m_Enemies.size() + m_GameplayObjects.size() > kMostPlaced)
            throw std::invalid_argument(
                fmt::format("{}: the level places more than {} enemies and objects by z = {} m (EnemyLineCountFromTo, "
                            "EnemySpacingFromTo, SpaceSegmentLengthFromTo)",
                            levelSetup.FileName(), kMostPlaced, z));
        const bool anyObjectFits = WeighObjects(objects, objectChooser, z - zFrom, zTo - z);
        const bool wantsEnemies = Random().Value() < levelSetup.EnemySectionChance;
        // A place that draws enemies outside their zone falls through to a trap or booster, and
        // stays empty if none of those fits. The choice below is used without a test for null
        // because anyObjectFits promises an entry with a weight above 0.
        if (wantsEnemies && z >= enemyZone.x && z <= enemyZone.y) {
            z = SpawnEnemyLine(z, zTo, levelSetup, roadHalfWidth);
        } else if (anyObjectFits) {
            gap = m_TrapGap;
            z = SpawnObject(z, objectChooser.SelectRandom()->GameObjectID, roadHalfWidth);
        }
    }
}

Ref<EnemyController> LevelGenerator::SpawnEnemy(const Vector3& position, const LevelEnemy& enemyItem,
                                                const std::optional<Quaternion>& rotation) {
    const Ref<EnemyController> enemy = TakeEnemy(enemyItem.EnemyID);
    enemy->SetPosition(position);
    if (rotation)
        enemy->SetRotation(*rotation);
    m_Enemies.push_back(enemy);
    return enemy;
}

Ref<EnemyController> LevelGenerator::SpawnFinalGuy(const EnemySettingsID& enemyID, const Vector3& position) {
    // The cache holds every kind whose settings are there. A level cannot end without its final enemy.
    enemyID.Require();
    m_FinalGuy = TakeEnemy(enemyID);
    m_FinalGuy->SetPosition(position, -kForward);
    m_IsFinalGuyPlaced = true;
    return m_FinalGuy;
}

// Returns the z one spacing behind the last row, from which the caller walks on; it may lie past
// zTo. The count is cut to a whole number, so a draw of 4.8 gives 4 rows.
float LevelGenerator::SpawnEnemyLine(float z, float zTo, const LevelSettings& levelSetup, float roadHalfWidth) {
    int lineCount = static_cast<int>(RandomBetween(levelSetup.EnemyLineCountFromTo));
    const bool isDouble = Random().Value() < levelSetup.DoubleLineChance;
    const float pairOffset = isDouble ? kPairOffset : 0;
    // For a pair, x is the middle between the two, so their offset comes off as well. An 8 m road
    // leaves 4 - 0.5 - 0.7 = 2.8, and the outer enemy then stands at most 3.5 from the middle of
    // the road.
    const float half = roadHalfWidth - kEnemyEdgeMargin - pairOffset;
    float x = Random().Range(-half, half);
    float step = Random().Range(-kMaxLineDrift, kMaxLineDrift);
    const Quaternion rotation = AngleAxis(kQuarterTurn * Random().Range(0, kMaxQuarterTurns + 1), kUp);

    WeightRandomizer enemyChooser(levelSetup.Enemies);
    const auto place = [&](float atX, const Quaternion& facing) {
        if (const LevelEnemy* entry = enemyChooser.SelectRandom())
            SpawnEnemy({atX, 0, z}, *entry, facing);
    };

    for (; lineCount > 0 && z < zTo; --lineCount) {
        place(x + pairOffset, rotation);
        // The inverse mirrors the turn: at 90 degrees the two face opposite sides, at 0 or 180 the
        // same way.
        if (isDouble)
            place(x - pairOffset, glm::inverse(rotation));
        // A step that would leave the room turns back. With 2.8 m of room, x at 2.5 and a step of
        // 0.6, the step becomes -0.6 and x goes to 1.9.
        if (std::abs(x + step) > half)
            step = -step;
        x += step;
        z += RandomBetween(levelSetup.EnemySpacingFromTo);
    }
    return z;
}

float LevelGenerator::SpawnObject(float z, const GameplayObjectSettingsID& id, float roadHalfWidth) {
    const Ref<GameplayObjectSettings> settings = id.GetSettings();
    const Ref<GameplayObject> object = m_GameplayObjectCache->Get(id);
    object->GetGameObject()->SetActive(true);
    object->SetID(id);
    object->Reset();

    // Half the object's width comes off so that its side stays on the road: an object 3 m wide on
    // an 8 m road may have its middle up to 2.5 m off the centre line.
    const float room = roadHalfWidth - settings->Width / 2;
    object->GetTransform()->SetPosition({settings->RndX ? Random().Range(-room, room) : 0, 0, z});
    m_GameplayObjects.push_back(object);
    return z + settings->Depth;
}

Ref<EnemyController> LevelGenerator::TakeEnemy(const EnemySettingsID& enemyID) {
    const Ref<EnemyController> enemy = m_EnemyCache->Get(enemyID);
    enemy->GetGameObject()->SetActive(true);
    // ReturnEnemy later asks the enemy for this ID to give it back to the cache under the right
    // kind.
    enemy->SetEnemyID(enemyID);
    enemy->Reset();
    return enemy;
}

void LevelGenerator::ReturnEnemy(const Ref<EnemyController>& enemy) {
    enemy->GetGameObject()->SetActive(false);
    m_EnemyCache->Return(enemy->EnemyID(), enemy, /*setParent=*/false);
    std::erase(m_GameplayObjects, enemy);
}

void LevelGenerator::ReplaceRoad(Ref<RoadGenerator>& road, const Ref<RoadGenerator>& prefab) {
    if (road)
        DestroyImmediate(road->GetGameObject());
    road = Instantiate(prefab, GetTransform());
}

} // namespace Gameplay
