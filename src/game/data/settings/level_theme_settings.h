#pragma once

#include "game/data/settings/enemy_settings.h"

namespace Settings {

struct LevelThemeSettings final : Quenwick::Settings::SettingObject {
    Utils::AssetReferenceAuto MainRoadGeneratorPrefab;
    Utils::AssetReferenceAuto BonusRoadGeneratorPrefab;
    /// The enemy who is kicked at the end of the road.
    EnemySettingsID FinalGuyID;

    void Fields(Engine::FieldList& fields) override;
};

class LevelThemeSettingsCollection final : public Quenwick::Settings::SettingsCollection<LevelThemeSettings> {};

class LevelThemeSettingsID : public Quenwick::Settings::SettingsIDOf<LevelThemeSettings, LevelThemeSettingsCollection> {
public:
    using SettingsIDOf::SettingsIDOf;
};

} // namespace Settings
