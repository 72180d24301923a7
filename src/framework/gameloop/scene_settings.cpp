/*
 * Binds the scene settings' members to named fields for serialization and registers both types.
 */
#include "framework/gameloop/scene_settings.h"

#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"

using namespace Engine;

namespace Orvalis::Settings::GameLoop {

void SceneSetting::Fields(FieldList& fields) {
    // The base class adds its own fields first; without this call they would be missing from the
    // list.
    SettingObject::Fields(fields);
    fields.Add("SceneName", SceneName);
    fields.Add("LoadingScene", LoadingScene);
    fields.Add("KeepLoadedInCache", KeepLoadedInCache);
}

void SceneSettingsCollection::Fields(FieldList& fields) {
    SettingsCollection::Fields(fields);
    fields.Add("InitScene", InitScene);
    fields.Add("MainScene", MainScene);
}

void RegisterSceneSettingsTypes() {
    RegisterTypes<SceneSetting, SceneSettingsCollection>();
}

} // namespace Orvalis::Settings::GameLoop
