#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/settings/settings_id.h"

namespace Settings {

struct EnemySettings final : Quenwick::Settings::SettingObject {
    Utils::AssetReferenceAuto Prefab;
    int CoinsForSlap = 1;
    int CoinsForKill = 1;
    /// How many the enemy cache makes up front.
    int CacheInitAllocCount = 10;

    void Fields(Engine::FieldList& fields) override;
};

class EnemySettingsCollection final : public Quenwick::Settings::SettingsCollection<EnemySettings> {};

class EnemySettingsID : public Quenwick::Settings::SettingsIDOf<EnemySettings, EnemySettingsCollection> {
public:
    using SettingsIDOf::SettingsIDOf;
};

} // namespace Settings
