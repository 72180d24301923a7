/*
 * Loads and unloads scenes and keeps the list of those loaded, in a State shared through Global.
 * Loading reads the JSON into a detached tree, then moves the tree's roots into a new scene and
 * runs their hooks. The asynchronous variants run the same functions as steps of a coroutine, one
 * step a frame.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template_reader.h"

#include <algorithm>

namespace Engine {

namespace Scenes {
namespace {

// Loaded is in order of loading and owns the scenes. Survivors is not in it, so neither a Single
// load nor Unload() reaches the objects there.
struct State {
    std::vector<std::shared_ptr<Scene>> Loaded;
    std::shared_ptr<Scene> Survivors = std::make_shared<Scene>();
    Ref<Scene> Active;
    Event<Ref<Scene>, LoadSceneMode> OnLoaded;
    Event<Ref<Scene>> OnUnloaded;
};

std::shared_ptr<GameObject> ReadScene(const std::string& name) {
    const Json json = AssetFiles::ReadJson("Scenes/" + name);
    for (const Json& member : json.Members()) {
        if (member.Key() != "children")
            member.Fail("a scene has only \"children\"");
    }
    return ReadTemplate(json);
}

Ref<Scene> Open(const std::string& name, const GameObject& content, LoadSceneMode mode) {
    State& state = Global<State>();
    while (mode == LoadSceneMode::Single && !state.Loaded.empty())
        Unload(state.Loaded.back());

    // Listed before the hooks of its components run, so that an Awake can already find the scene.
    const auto scene = state.Loaded.emplace_back(std::make_shared<Scene>());
    scene->SetName(name);

    std::vector<Ref<Component>> components;
    // Children() is a copy, which the loop needs as MoveTo() takes the roots away. The hooks wait
    // until every root has moved, so that an Awake can find the others.
    for (const Ref<Transform>& root : content.GetTransform()->Children()) {
        root->GetGameObject()->MoveTo(nullptr, scene);
        root->GetGameObject()->RefreshActive(components);
    }
    Lifecycle::Refresh(components);
    state.OnLoaded.Raise(scene, mode);
    return scene;
}

/// Runs one step a frame, from the next frame on.
Task<> RunSteps(std::shared_ptr<AsyncOperation> operation, std::vector<std::function<void()>> steps) {
    try {
        for (std::size_t done = 0; done < steps.size();) {
            co_await NextFrame();
            // Counted first but reported after: with two steps, Progress is 0.5 once the first has
            // returned, and stays 0 if it throws.
            steps[done++]();
            operation->Progress = static_cast<float>(done) / static_cast<float>(steps.size());
        }
    } catch (...) {
        operation->Failure = std::current_exception();
    }
    operation->IsDone = true;
}

std::shared_ptr<const AsyncOperation> StartSteps(std::vector<std::function<void()>> steps) {
    const auto operation = std::make_shared<AsyncOperation>();
    RunSteps(operation, std::move(steps)).Forget();
    return operation;
}

} // namespace

Ref<Scene> Load(const std::string& name, LoadSceneMode mode) {
    // ReadScene() finishes before Open() unloads anything, so a scene that cannot be read leaves
    // the loaded ones alone.
    return Open(name, *ReadScene(name), mode);
}

std::shared_ptr<const AsyncOperation> LoadAsync(std::string name, LoadSceneMode mode) {
    // The steps copy what they capture, so they share the outer pointer, through which the first
    // hands its tree to the second.
    const auto content = std::make_shared<std::shared_ptr<GameObject>>();
    return StartSteps({[=] { *content = ReadScene(name); }, [=] { Open(name, **content, mode); }});
}

void Unload(const Ref<Scene>& scene) {
    State& state = Global<State>();
    const auto found = std::ranges::find(state.Loaded, scene.Get(), &std::shared_ptr<Scene>::get);
    if (found == state.Loaded.end())
        return;

    // It stops being the active scene first, so that what its components create as they end goes elsewhere.
    const auto owned = std::move(*found);
    state.Loaded.erase(found);
    if (state.Active == scene)
        state.Active = nullptr;
    // Asks again after each round, since a hook may have added roots to this scene.
    for (auto roots = owned->RootObjects(); !roots.empty(); roots = owned->RootObjects())
        Lifecycle::DestroyObjects(roots);
    state.OnUnloaded.Raise(owned);
}

std::shared_ptr<const AsyncOperation> UnloadAsync(Ref<Scene> scene) {
    return StartSteps({[scene = std::move(scene)] { Unload(scene); }});
}

std::shared_ptr<const AsyncOperation> UnloadUnusedAssetsAsync() {
    return StartSteps({&Assets::UnloadUnused});
}

Event<Ref<Scene>, LoadSceneMode>& OnLoaded() {
    return Global<State>().OnLoaded;
}

Event<Ref<Scene>>& OnUnloaded() {
    return Global<State>().OnUnloaded;
}

Ref<Scene> Find(const std::string& name) {
    const auto& loaded = Global<State>().Loaded;
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : *found;
}

Ref<Scene> Active() {
    const State& state = Global<State>();
    if (state.Active)
        return state.Active;
    return state.Loaded.empty() ? state.Survivors : state.Loaded.front();
}

void SetActive(const Ref<Scene>& scene) {
    Global<State>().Active = scene;
}

void KeepAcrossScenes(const Ref<GameObject>& object) {
    // Detaching through SetParent() keeps the pose in the world; MoveTo() then changes the scene.
    object->GetTransform()->SetParent(nullptr);
    object->MoveTo(nullptr, Global<State>().Survivors);
}

std::vector<Ref<GameObject>> AllRootObjects() {
    const State& state = Global<State>();
    std::vector<Ref<GameObject>> roots;
    for (const auto& scene : state.Loaded)
        std::ranges::copy(scene->RootObjects(), std::back_inserter(roots));
    std::ranges::copy(state.Survivors->RootObjects(), std::back_inserter(roots));
    return roots;
}

} // namespace Scenes
} // namespace Engine
