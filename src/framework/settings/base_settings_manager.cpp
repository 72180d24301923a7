/*
 * Keeps one settings tree in global state, along with the locator that finds its settings by type.
 * Loading takes the stored root asset, or makes an empty one from the registered game class, and
 * initialises it with a fresh locator. Unloading takes both down again, so the next load can
 * choose another group.
 */
#include "framework/settings/base_settings_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/serialization/codecs.h"
#include "framework/core/dependencies/dependency_locator.h"

#include <memory>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;

namespace Quenwick::Settings {
namespace {

struct State {
    std::vector<TypeRegistry::Factory> Implementations;
    std::shared_ptr<DependencyLocator> Locator;
    Ref<BaseSettingsManager> Root;
};

Ref<BaseSettingsManager> CreateRoot() {
    LogError("SettingsManager asset doesn't exist! Creating new!");
    const auto& implementations = Global<State>().Implementations;
    // With no registered class there is nothing to create, and with two or more there is no way to
    // choose, so both cases give up.
    if (implementations.size() != 1) {
        LogError("BaseSettingsManager has none or more game implementations! This is not supported!");
        return nullptr;
    }
    auto root = Assets::Adopt(implementations.front()()).As<BaseSettingsManager>();
    root->SetGuid(Guid::NewGuid());
    root->SetName(BaseSettingsManager::SETTINGS_PATH);
    return root;
}

} // namespace

Ref<BaseSettingsManager> BaseSettingsManager::LoadSetting(std::uint32_t settingsGroup) {
    State& state = Global<State>();
    if (state.Root)
        return state.Root;

    auto root = Assets::TryLoad<BaseSettingsManager>(SETTINGS_PATH);
    if (!root)
        root = CreateRoot();
    if (!root)
        return nullptr;

    root->m_SettingsGroups.CheckDefaultGroup();
    state.Locator = std::make_shared<DependencyLocator>(/*registerDependenciesSelf=*/true);
    root->Initialize("Settings", {state.Locator, settingsGroup});
    // The root is published only after `Initialize` has returned, so an exception there leaves
    // `Root` unset and the next call loads again. It is published before `OnLoaded`, so a setting
    // that calls `LoadSetting` from that hook gets this tree instead of starting a second load.
    state.Root = root;
    root->OnLoaded();
    return root;
}

void BaseSettingsManager::Unload() {
    State& state = Global<State>();
    if (state.Root) {
        state.Root->DeInitialize();
        // The exchange empties `Root` before the unload begins.
        Assets::Unload(std::exchange(state.Root, nullptr));
    }
    state.Locator.reset();
    Assets::UnloadUnused();
}

void BaseSettingsManager::RebuildSubChildren() {
    if (const auto editor = Global<State>().Root.As<ISettingsCollectionEditor>())
        editor->RebuildSubChildCollection();
}

void BaseSettingsManager::Fields(FieldList& fields) {
    BaseSettingsCollection::Fields(fields);
    fields.Add("SettingsGroups", m_SettingsGroups);
}

void BaseSettingsManager::AddImplementation(TypeRegistry::Factory factory) {
    Global<State>().Implementations.push_back(factory);
}

Ref<ILocator> BaseSettingsManager::Locator() {
    return Global<State>().Locator;
}

} // namespace Quenwick::Settings
