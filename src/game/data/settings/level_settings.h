#pragma once

#include "engine/math/math.h"
#include "framework/core/math/weight_randomizer.h"
#include "game/data/settings/enemy_settings.h"
#include "game/data/settings/gameplay_object_settings.h"

#include <vector>

namespace Settings {

/// A kind of enemy in a level's weighted choice.
class LevelEnemy final : public Framework::Core::IRandomWeightItem {
public:
    int Weight() const override { return m_Weight; }
    void Fields(Engine::FieldList& fields);

    EnemySettingsID EnemyID;

private:
    int m_Weight = 1;
};

/// A kind of road object in a level's weighted choice. It weighs nothing near the ends of the road.
class LevelGameplayObject final : public Framework::Core::IRandomWeightItem {
public:
    /// The weight at the place last given below.
    int Weight() const override { return m_CurrentRandomWeight; }
    /// Takes a place's distances from the start and the end of the road. True if the weight changed.
    bool SetRandomWeightAccordingToPosition(float startOffset, float endOffset);
    void Fields(Engine::FieldList& fields);

    GameplayObjectSettingsID GameObjectID;
    /// The least distance from the start (x) and from the end (y), in metres.
    Engine::Vector2 SafeZone{0};

private:
    int m_Weight = 0;
    int m_CurrentRandomWeight = 0;
};

/// The recipe from which a level is generated.
struct LevelSettings final : Quenwick::Settings::SettingObject {
    /// The chance that a section of the road gets enemies, and that these stand in a double line.
    float EnemySectionChance = 0.6f;
    float DoubleLineChance = 0.6f;
    /// The metres without enemies after the start (x) and before the end (y).
    Engine::Vector2 NoEnemySpawnSafezone{0, 0};
    Engine::Vector2 SpaceSegmentLengthFromTo{2, 5};
    Engine::Vector2Int EnemyLineCountFromTo{1, 8};
    Engine::Vector2 EnemySpacingFromTo{2, 3};
    std::vector<LevelEnemy> Enemies;
    std::vector<LevelGameplayObject> GameplayObjects;

    void Fields(Engine::FieldList& fields) override;
    /// Refuses lengths with which the generator might never reach the end of the road.
    void OnAfterDeserialize() override;
    /// A level can do without a kind of enemy or object: one whose settings are missing is left out.
    void OnLoaded() override;
};

class LevelSettingsID : public Quenwick::Settings::SettingsID<LevelSettings> {
protected:
    Engine::Ref<Quenwick::Settings::ISettingsCollection> GetCollection() const override;
};

/// Where a level stands in its world. World 0 is the initial list; each pass through the endless list is another.
struct LevelPosition {
    int LevelIndex = 0;
    int LevelCount = 0;
    int WorldIndex = 0;
};

class LevelSettingsCollection final : public Quenwick::Settings::SettingsCollection<LevelSettings> {
public:
    /// The player's levels count from 0.
    const LevelSettingsID& GetLevel(int levelIndex) const;
    LevelPosition GetLevelIndexAndCount(int playerLevel) const;

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    /// Played once, in order.
    std::vector<LevelSettingsID> InitialLevelList;
    /// Then repeated for ever; never empty.
    std::vector<LevelSettingsID> EndlesLevelList;
};

} // namespace Settings
