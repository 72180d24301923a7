#pragma once

#include "engine/scene/scene.h"
#include "framework/gameloop/base_scene.h"
#include "framework/gameloop/scene_settings.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvalis::GameLoop {

/// What the scene service and its jobs know of one loaded scene.
struct LoadedSceneContext {
    struct RootObject {
        Engine::Ref<Engine::GameObject> Object;
        bool WasActive = false;
    };

    explicit LoadedSceneContext(Settings::GameLoop::SceneSettingId sceneId) : SceneId(std::move(sceneId)) {}

    const std::string& SceneName() const { return SceneId.Require()->SceneName; }

    /// Records the scene's root objects and their own switches as they are now.
    void InitRoot();

    /// The first such component on a recorded root object itself, or a false reference.
    template <class TObject>
    Engine::Ref<TObject> FindRootObject() const {
        for (const RootObject& root : RootObjects) {
            if (const auto found = root.Object ? root.Object->template GetComponent<TObject>() : nullptr)
                return found;
        }
        return nullptr;
    }

    const Settings::GameLoop::SceneSettingId SceneId;
    /// Set once the scene's initialisation has completed.
    Engine::Ref<IScene> MainScene;
    Engine::Ref<Engine::Scene> Scene;
    std::vector<RootObject> RootObjects;
};

} // namespace Orvalis::GameLoop
