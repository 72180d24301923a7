/*
 * Checks where the level generator places enemies and objects, and what it returns, destroys or
 * keeps when a level or theme is replaced. The placement tests set chances and weights to
 * extremes, so that random levels still obey rules that can be checked for every entry. The
 * replacement tests take references before the change and look afterwards at which of them are
 * still alive. One test plays a run without enemies to its end.
 */
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/level/gameplay_caches.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "game/gameplay/scenery/road_generator.h"
#include "play/level/level_fixture.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>

using namespace Engine;
using namespace Gameplay;

namespace {

using LevelGeneratorTest = Testing::LevelTest;

TEST_F(LevelGeneratorTest, DoubleLinesAreMirroredPairsWithinTheRoadAndTheSafeZone) {
    // With both chances at 1 the level is dense with pairs. The second kind has weight 0 and must
    // not be picked, so the loop expects the first kind throughout.
    Build(R"("EnemySectionChance": 1, "DoubleLineChance": 1, "NoEnemySpawnSafezone": [30, 0], "Enemies": [
        {"EnemyID": "Enemy-Punk-----------A"}, {"m_Weight": 0, "EnemyID": "Enemy-Suit-----------A"}])");

    const auto& enemies = m_Generator->Enemies();
    ASSERT_GT(enemies.size(), 50u);
    const LevelDimensions& dim = m_Level->GetLevelDimensions();
    // Enemies are listed in pairs, the right one first. An odd count would make the at call throw.
    for (std::size_t i = 0; i < enemies.size(); i += 2) {
        const Vector3 right = enemies[i]->GetPosition();
        const Vector3 left = enemies.at(i + 1)->GetPosition();
        EXPECT_NEAR(glm::distance(right - left, Vector3(1.4f, 0, 0)), 0, 1e-4);
        // The middle of the pair keeps 1.2 from the edge. As each enemy stands 0.7 from the
        // middle, the outer one is still at least 0.5 inside the road.
        EXPECT_LE(std::abs(right.x + left.x) / 2, dim.RoadHalfWidth() - 1.2f);
        EXPECT_GE(right.z, dim.LevelContentStartOffset + 30);
        EXPECT_LT(right.z, dim.RoadLength());
        EXPECT_EQ(enemies[i]->EnemyID().ToString(), "Punk");
    }
    EXPECT_EQ(m_Generator->GameplayObjects().front(), m_Generator->FinalGuy());
    EXPECT_EQ(m_Generator->GameplayObjects().size(), enemies.size() + 1);
}

TEST_F(LevelGeneratorTest, ObjectsKeepTheirSafeZonesAndLinesWithoutWeightStayEmpty) {
    Build(R"("EnemySectionChance": 0.2, "Enemies": [{"m_Weight": 0, "EnemyID": "Enemy-Punk-----------A"}],
        "GameplayObjects": [{"m_Weight": 1, "GameObjectID": "Object-Roller--------A", "SafeZone": [50, 60]}])");

    EXPECT_TRUE(m_Generator->Enemies().empty());
    const auto objects = std::span(m_Generator->GameplayObjects());
    ASSERT_GT(objects.size(), 2u);
    const LevelDimensions& dim = m_Level->GetLevelDimensions();
    // This is the nearest z at which the next object may stand. An object at z 100 with a depth of
    // 3 moves it to 105, which leaves a gap of 2.
    float freeFrom = dim.LevelContentStartOffset + 50;
    // The last entry is the final enemy, which does not follow the spacing of the objects.
    for (const auto& object : objects.first(objects.size() - 1)) {
        const Vector3 position = object->GetTransform()->Position();
        const auto settings = object->GameObjectID().GetSettings();
        EXPECT_GE(position.z, freeFrom);
        EXPECT_LE(position.z, dim.RoadLength() - 60);
        EXPECT_LE(std::abs(position.x), dim.RoadHalfWidth() - settings->Width / 2);
        freeFrom = position.z + settings->Depth + 2;
    }
}

TEST_F(LevelGeneratorTest, ClearingTwiceReturnsEveryInstanceOnce) {
    BuildStock();
    // The list is copied because despawning empties the generator's own.
    const auto placed = m_Generator->GameplayObjects();
    const auto finalId = m_Generator->FinalGuy()->EnemyID();
    Await(m_Generator->DespawnGameplayObjects());
    Await(m_Generator->DespawnGameplayObjects());

    EXPECT_TRUE(m_Generator->GameplayObjects().empty());
    for (const auto& object : placed)
        EXPECT_FALSE(object->GetGameObject()->IsActiveSelf());
    const auto cache = Game().Service<EnemyCache>();
    // TryGet takes the instance out of the cache, so the second call must find nothing. Had the
    // instance been returned twice, it could be handed out twice.
    EXPECT_EQ(cache->TryGet(finalId), m_Generator->FinalGuy());
    EXPECT_FALSE(cache->TryGet(finalId));
}

TEST_F(LevelGeneratorTest, ANewLevelReplacesTheWallsButKeepsTheRoadsOfItsTheme) {
    const auto walls = Scenes::FindComponents<BreakableWallBuilder>();
    const auto roads = Scenes::FindComponents<RoadGenerator>();
    ASSERT_FALSE(walls.empty());
    Build("");
    EXPECT_EQ(Scenes::FindComponents<BreakableWallBuilder>().size(), walls.size());
    // A reference to a destroyed component tests false, so equal counts here mean new walls and
    // not the old ones. The roads must be the same instances.
    EXPECT_FALSE(walls.front());
    EXPECT_EQ(Scenes::FindComponents<RoadGenerator>(), roads);
}

TEST_F(LevelGeneratorTest, AThemeThatFailedToLoadIsNotCurrentAndCanBeTriedAgain) {
    const auto keys = Quenwick::Settings::SettingsManager::LevelThemeSettings()->GetChildKeys();
    // Takes the first theme in the settings unless that is the current one, and then the second.
    const Settings::LevelThemeSettingsID other(keys.at(keys[0] == m_Director->ThemeSettingsID().GetID() ? 1 : 0));
    auto& bonusRoad = other.GetSettings()->BonusRoadGeneratorPrefab;
    // The substitute loads but has no road generator, so the theme fails at its second road, when
    // the main one is already loaded.
    const auto working = std::exchange(bonusRoad, Utils::AssetReferenceAuto("Templates/Effects/Dust"));
    const auto oldRoad = Scenes::FindComponent<RoadGenerator>();

    EXPECT_THROW(Await(m_Generator->SetLevelTheme(other)), std::runtime_error);
    EXPECT_EQ(Game().TakeErrors().size(), 1u);
    // The old road must outlive the failed attempt and go only when the later one succeeds.
    EXPECT_TRUE(oldRoad);
    EXPECT_FALSE(bonusRoad.Handle());
    EXPECT_FALSE(other.GetSettings()->MainRoadGeneratorPrefab.Handle()) << "the main road goes with the bonus road";

    bonusRoad = working;
    Await(m_Generator->SetLevelTheme(other));
    EXPECT_FALSE(oldRoad);
    // One road belongs to the main level and one to the bonus stage.
    EXPECT_EQ(Scenes::FindComponents<RoadGenerator>().size(), 2u);
}

TEST_F(LevelGeneratorTest, ALevelWithoutEnemiesIsWonWithTheShortestKick) {
    Build("");
    ASSERT_TRUE(m_Generator->Enemies().empty());
    m_Director->StartNewGame();
    m_Player->SetPosition(kForward * m_Level->GetLevelDimensions().RoadLength());
    // The statistics are read only after the landing, when the reach of the kick is settled.
    WaitFor(GameplayState::KickedGuyLanded);

    // With nothing to slap, only the random extra lifts the kick above its nearest reach of 12.25 m.
    const RunStatistics statistics = m_Director->GetRunStatistics();
    EXPECT_EQ(statistics.TotalEnemies, 0);
    EXPECT_GE(statistics.PlatformMultiplier, 1.2f);
    EXPECT_LE(statistics.PlatformMultiplier, 1.4f);
}

} // namespace
