#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/settings/settings_id.h"

namespace Settings {

/// The most copies of one kind that a cache makes up front: ten times what the shipped kinds ask for.
inline constexpr int kMostCachedCopies = 300;
/// What one enemy pays for a slap or a kill: the shipped ones pay up to 3. The coins of a run, from the most enemies
/// that a level places, are counted without overflow.
inline constexpr int kMostCoinsPerEnemy = 10000;

struct EnemySettings final : Quenwick::Settings::SettingObject {
    Utils::AssetReferenceAuto Prefab;
    int CoinsForSlap = 1;
    int CoinsForKill = 1;
    /// How many the enemy cache makes up front.
    int CacheInitAllocCount = 10;

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;
};

class EnemySettingsCollection final : public Quenwick::Settings::SettingsCollection<EnemySettings> {};

class EnemySettingsID : public Quenwick::Settings::SettingsIDOf<EnemySettings, EnemySettingsCollection> {
public:
    using SettingsIDOf::SettingsIDOf;
};

} // namespace Settings
