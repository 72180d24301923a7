#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/settings/settings_id.h"

namespace Settings {

/// A trap, a booster or anything else that stands on the road.
struct GameplayObjectSettings final : Quenwick::Settings::SettingObject {
    Utils::AssetReferenceAuto Prefab;
    /// How many the object cache makes up front.
    int CacheInitAllocCount = 10;
    /// Whether it stands at a random place across the road.
    bool RndX = false;
    /// Its extent across the road and along it.
    float Width = 1;
    float Depth = 1;

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;
};

class GameplayObjectSettingsCollection final : public Quenwick::Settings::SettingsCollection<GameplayObjectSettings> {};

class GameplayObjectSettingsID
    : public Quenwick::Settings::SettingsIDOf<GameplayObjectSettings, GameplayObjectSettingsCollection> {
public:
    using SettingsIDOf::SettingsIDOf;
};

} // namespace Settings
