#pragma once

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A loaded scene, which owns its root objects.
class Scene final : public Object {
public:
    std::vector<Ref<GameObject>> RootObjects() const { return {m_Roots.begin(), m_Roots.end()}; }

private:
    friend class GameObject;

    std::vector<std::shared_ptr<GameObject>> m_Roots;
};

/// Single unloads every other scene first.
enum class LoadSceneMode { Single, Additive };

/// Work that the engine carries out over the next frames.
struct AsyncOperation {
    float Progress = 0;
    bool IsDone = false;
    /// Set, with IsDone, if the work failed. No notification follows then.
    std::exception_ptr Failure;
};

/// The loaded scenes. The scene "Main" is the asset "Scenes/Main".
namespace Scenes {

/// Loads at once, and throws if the asset is missing or malformed. The first scene loaded becomes the active one.
Ref<Scene> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
std::shared_ptr<const AsyncOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);

void Unload(const Ref<Scene>& scene);
std::shared_ptr<const AsyncOperation> UnloadAsync(Ref<Scene> scene);

/// Assets::UnloadUnused, in the next frame.
std::shared_ptr<const AsyncOperation> UnloadUnusedAssetsAsync();

/// Raised after the new scene's Awake and OnEnable, and after the old scene's OnDestroy.
Event<Ref<Scene>, LoadSceneMode>& OnLoaded();
Event<Ref<Scene>>& OnUnloaded();

/// The first loaded scene of that name, or a false reference.
Ref<Scene> Find(const std::string& name);

/// Where new root objects go. While no scene is loaded, that is with the objects that survive scene loads.
Ref<Scene> Active();
void SetActive(const Ref<Scene>& scene);

/// Makes the object a root that no scene load or unload destroys.
void KeepAcrossScenes(const Ref<GameObject>& object);

/// The roots of every scene, those that survive scene loads last.
std::vector<Ref<GameObject>> AllRootObjects();

/// Every component of that class or interface in the loaded scenes.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : AllRootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf())
            continue;
        const auto below = root->GetComponentsInChildren<T>(inactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The first of them, or a false reference.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const auto found = FindComponents<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace Scenes
} // namespace Engine
