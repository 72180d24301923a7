#pragma once

#include "engine/core/task.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "framework/core/loading/asset_reference_auto.h"

#include <memory>
#include <string>
#include <unordered_map>

/// Awaitable loads by asset reference. What is missing goes to the error log; nothing is retried.
///
/// Loads of one reference share one handle. On an AssetReferenceAuto each counts once it has finished, and the caller
/// matches it with an `UnloadAsset`.
namespace Quenwick::Game::Utils::AssetLoadExtensions {

namespace Detail {

Engine::Task<Engine::Ref<Engine::Object>> LoadObject(Engine::AssetReference& reference,
                                                     const Engine::ReferenceType& type, bool skipFrame);

template <class T, class TLoaded>
Engine::Task<Engine::Ref<T>> As(Engine::Task<Engine::Ref<TLoaded>> load) {
    co_return (co_await load).template As<T>();
}

Engine::Task<Engine::Ref<Engine::Component>> RequireComponent(Engine::Task<Engine::Ref<Engine::Component>> load,
                                                              std::weak_ptr<::Utils::IAssetReference> reference,
                                                              std::string key, std::string component);

} // namespace Detail

/// The component on the root of the template itself, not of a copy; false if it has none.
/// The task fails if the template cannot be loaded.
Engine::Task<Engine::Ref<Engine::Component>> LoadGameObjectWithComponent(Engine::AssetReference& reference,
                                                                         const Engine::ReferenceType& component);

template <class TAssetObject>
Engine::Task<Engine::Ref<TAssetObject>> LoadGameObjectWithComponent(Engine::AssetReference& reference) {
    return Detail::As<TAssetObject>(
        LoadGameObjectWithComponent(reference, {typeid(TAssetObject), &Engine::Is<TAssetObject>}));
}

/// For a template that the caller cannot do without. When the template cannot be loaded or lacks the component, the
/// load is matched with an `UnloadAsset` at once and the task fails.
template <class TAssetObject>
Engine::Task<Engine::Ref<TAssetObject>> LoadRequiredComponent(::Utils::AssetReferenceAuto& reference) {
    return Detail::As<TAssetObject>(Detail::RequireComponent(
        LoadGameObjectWithComponent(reference, {typeid(TAssetObject), &Engine::Is<TAssetObject>}), reference.Watch(),
        reference.Key(), Engine::TypeName(typeid(TAssetObject))));
}

/// False if the asset cannot be loaded or is of another type. With `skipFrame`, a load that this call started ends a
/// frame later.
template <class TAssetObject>
Engine::Task<Engine::Ref<TAssetObject>> LoadObject(Engine::AssetReference& reference, bool skipFrame = false) {
    return Detail::As<TAssetObject>(
        Detail::LoadObject(reference, {typeid(TAssetObject), &Engine::Is<TAssetObject>}, skipFrame));
}

} // namespace Quenwick::Game::Utils::AssetLoadExtensions

namespace Orvalis::Framework::Core::Cashe {

struct LoadResourcesCache {
    std::unordered_map<std::string, Engine::Ref<Engine::Object>> m_Cachced;
};

} // namespace Orvalis::Framework::Core::Cashe
