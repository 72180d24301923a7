#pragma once

#include "framework/gameloop/loaded_scene_context.h"
#include "framework/gameloop/loading_operation.h"

#include <memory>

namespace Orvalis::GameLoop {

/// The scene service as the scene jobs and a loading scene see it.
class ISceneLoadingInfo : public ILoadingProgressInfo {
public:
    /// Throws if a scene of that ID is registered already.
    virtual void RegisterLoaded(const std::shared_ptr<LoadedSceneContext>& context) = 0;
    virtual void UnRegisterLoaded(const std::shared_ptr<LoadedSceneContext>& context) = 0;

    virtual void AddSceneToStackJob(const Settings::GameLoop::SceneSettingId& sceneId) = 0;
    virtual void RemoveSceneFromStackJob(const Settings::GameLoop::SceneSettingId& sceneId) = 0;
    virtual bool IsSceneOnStack(const Settings::GameLoop::SceneSettingId& sceneId) const = 0;
};

} // namespace Orvalis::GameLoop
