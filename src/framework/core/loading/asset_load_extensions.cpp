/*
 * Turns an asset reference into a task that ends with a loaded object or component. A plain
 * function, StartOrJoin, first takes from the reference what is needed later, and a coroutine then
 * works from that PendingLoad, so the reference may die while the load runs. AwaitAsset waits,
 * counts the load and logs a failure. AwaitComponent and AwaitObject build on it and check the
 * type, and RequireComponent wraps a component load to undo its count when no component came.
 */
#include "framework/core/loading/asset_load_extensions.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/scene/game_object.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>

using namespace Engine;
using ::Utils::IAssetReference;

namespace Quenwick::Game::Utils::AssetLoadExtensions {

namespace {

/// What a load needs of its reference, which it may outlive.
struct PendingLoad {
    std::shared_ptr<const LoadHandle> Handle;
    // Empty for a reference that does not count its loads, and expired once a counting one is
    // gone; lock() gives null in both cases.
    std::weak_ptr<IAssetReference> Counter;
    bool StartedHere = false;
    /// Where the reference was read, and what it names, for the messages.
    std::string Place;
    std::string Key;
};

PendingLoad StartOrJoin(AssetReference& reference, const std::string& invalidKeyError) {
    PendingLoad load;
    if (auto* counter = dynamic_cast<IAssetReference*>(&reference)) {
        counter->StartLoading();
        load.Counter = counter->Watch();
    }
    // An invalid key is logged but does not stop the load; the outcome is settled later by the
    // status of the handle.
    if (!reference.IsKeyValid())
        LogError(invalidKeyError);

    load.Place = reference.Place();
    load.Key = reference.Key();
    // This has to be noted before LoadAsync is called. A reference that already has a handle is
    // joined, and its load is not started again.
    load.StartedHere = !reference.Handle();
    load.Handle = load.StartedHere ? reference.LoadAsync() : reference.Handle();
    return load;
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// waits.
Task<Ref<Object>> AwaitAsset(PendingLoad load, bool skipFrame, std::string failureError) {
    co_await WaitUntil([&] { return load.Handle->IsDone(); });
    if (skipFrame && load.StartedHere)
        co_await NextFrame();

    // The load is counted before its status is looked at, so a failed one counts too and still
    // needs its UnloadAsset.
    if (const auto counter = load.Counter.lock())
        counter->Loaded(load.StartedHere);
    if (load.Handle->Status != LoadStatus::Succeeded)
        LogError(failureError);
    co_return load.Handle->Asset;
}

// The type is copied here because callers pass a temporary that ends with their call, long before
// the load may finish.
Task<Ref<Component>> AwaitComponent(PendingLoad load, ReferenceType type) {
    const std::string name = FullTypeName(type.Type);
    const Ref<Object> asset = co_await AwaitAsset(load, false, "GameObject loading Failed for type " + name);
    const Ref<GameObject> root = asset.As<GameObject>();
    if (!root) {
        // The handle's own error is preferred. It is empty when the load went well but gave
        // something other than a GameObject, and then the message names the place and the key.
        const std::string& why = load.Handle->Error;
        throw std::runtime_error(why.empty()
                                     ? fmt::format("{}There is no template to take the component {} from: {} is "
                                                   "another kind of asset",
                                                   load.Place, name, load.Key)
                                     : why);
    }

    const Ref<Component> component = Ref(root->Select(type.Accepts)).As<Component>();
    // A missing component is logged and gives null, whereas a missing template has thrown above.
    if (!component)
        LogError("GameObject doesn't have component " + name);
    co_return component;
}

Task<Ref<Object>> AwaitObject(PendingLoad load, ReferenceType type, bool skipFrame) {
    const std::string name = FullTypeName(type.Type);
    const Ref<Object> asset = co_await AwaitAsset(load, skipFrame, "Object loading Failed for " + name);
    // A null asset is tested first because Accepts needs an object. After a failed load without an
    // asset, this message follows the one from AwaitAsset.
    if (asset && type.Accepts(*asset))
        co_return asset;
    LogError("Object doesn't have component " + name);
    co_return nullptr;
}

} // namespace

Task<Ref<Component>> LoadGameObjectWithComponent(AssetReference& reference, const ReferenceType& component) {
    const std::string name = FullTypeName(component.Type);
    const PendingLoad load = StartOrJoin(reference, "GameObject reference doesn't have data for type " + name);
    return AwaitComponent(load, component);
}

// A thrown failure and a null component both end in one UnloadAsset. The exception is kept aside
// until that is done and then thrown on unchanged.
Task<Ref<Component>> Detail::RequireComponent(Task<Ref<Component>> load, std::weak_ptr<IAssetReference> reference,
                                              std::string key, std::string component) {
    Ref<Component> loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (loaded)
        co_return loaded;

    // AwaitAsset has already counted this load, so the unload here brings the count back to where
    // it was. The weak pointer guards against a reference that ended during the wait.
    if (const auto counter = reference.lock())
        dynamic_cast<::Utils::AssetReferenceAuto&>(*counter).UnloadAsset();
    if (failure)
        std::rethrow_exception(failure);
    throw std::runtime_error(fmt::format("\"{}\" has no {}", key, component));
}

Task<Ref<Object>> Detail::LoadObject(AssetReference& reference, const ReferenceType& type, bool skipFrame) {
    const std::string name = FullTypeName(type.Type);
    const PendingLoad load = StartOrJoin(reference, "Object reference doesn't have data for " + name);
    return AwaitObject(load, type, skipFrame);
}

} // namespace Quenwick::Game::Utils::AssetLoadExtensions
