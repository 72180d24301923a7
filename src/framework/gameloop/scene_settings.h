#pragma once

#include "framework/settings/settings_id.h"

#include <string>

namespace Orvalis::Settings::GameLoop {

class SceneSetting;
class SceneSettingsCollection;

struct SceneSettingId : Quenwick::Settings::SettingsIDOf<SceneSetting, SceneSettingsCollection> {
    using SettingsIDOf::SettingsIDOf;
};

class SceneSetting final : public Quenwick::Settings::SettingObject {
public:
    void Fields(Engine::FieldList& fields) override;

    /// The scene's file in "Scenes".
    std::string SceneName;
    /// Shown while this scene is loaded, and while it comes back to the top of the stack.
    SceneSettingId LoadingScene;
    /// Whether the scene stays loaded when it is closed or, as a loading scene, has done its work.
    bool KeepLoadedInCache = false;
};

class SceneSettingsCollection final : public Quenwick::Settings::SettingsCollection<SceneSetting> {
public:
    void Fields(Engine::FieldList& fields) override;

    /// The scene with which the application is launched.
    SceneSettingId InitScene;
    SceneSettingId MainScene;
};

void RegisterSceneSettingsTypes();

} // namespace Orvalis::Settings::GameLoop
