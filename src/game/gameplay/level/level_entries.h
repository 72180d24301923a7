#pragma once

#include "engine/math/math.h"
#include "framework/core/math/weight_randomizer.h"
#include "game/data/settings/enemy_settings.h"
#include "game/data/settings/gameplay_object_settings.h"

namespace Gameplay {

/// A kind of enemy in a level's list.
class LevelEnemy final : public Framework::Core::IRandomWeightItem {
public:
    void Fields(Engine::FieldList& fields);

    int Weight() const override { return m_Weight; }

    Settings::EnemySettingsID EnemyID;

private:
    int m_Weight = 1;
};

/// A kind of trap or booster in a level's list. Its weight depends on the place that is being filled.
class LevelGameplayObject final : public Framework::Core::IRandomWeightItem {
public:
    void Fields(Engine::FieldList& fields);

    int Weight() const override { return m_CurrentRandomWeight; }
    /// Takes the place's distances from both ends of its stretch, and says whether the weight changed.
    bool SetRandomWeightAccordingToPosition(float startOffset, float endOffset);

    Settings::GameplayObjectSettingsID GameObjectID;
    /// The least distances from the start and from the end of the stretch.
    Engine::Vector2 SafeZone;

private:
    int m_Weight = 0;
    int m_CurrentRandomWeight = 0;
};

} // namespace Gameplay
