/*
 * Lists the theme's stored fields under fixed names, after those that the base class lists for
 * itself.
 */
#include "game/data/settings/level_theme_settings.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Settings {

void LevelThemeSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("MainRoadGeneratorPrefab", MainRoadGeneratorPrefab);
    fields.Add("BonusRoadGeneratorPrefab", BonusRoadGeneratorPrefab);
    fields.Add("FinalGuyID", FinalGuyID);
}

} // namespace Settings
