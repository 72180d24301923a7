#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/settings/settings_id.h"

namespace Settings {

/// The most copies of one kind that a cache makes up front: ten times what the shipped kinds ask for.
inline constexpr int kMostCachedCopies = 300;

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
