#pragma once

#include "engine/serialization/type_registry.h"
#include "framework/settings/settings_collection.h"

#include <concepts>
#include <cstdint>

namespace Quenwick::Settings {

/// The root of the settings tree, and the application's way to it. The game derives one class, whose `OnInitialize`
/// constructs the top-level children from the folder "Settings".
class BaseSettingsManager : public BaseSettingsCollection {
public:
    static constexpr const char* SETTINGS_PATH = "SettingsManager";

    /// Registers the game's class, from which an empty root is made if the root asset is missing.
    template <std::derived_from<BaseSettingsManager> T>
    static void RegisterImplementation() {
        Engine::RegisterTypes<T>();
        AddImplementation(&Engine::TypeRegistry::Make<T>);
    }

    /// Loads the tree with that group's variants. A tree that is loaded already is returned as it is.
    static Engine::Ref<BaseSettingsManager> LoadSetting(std::uint32_t settingsGroup);
    static void Unload();

    /// The first registered settings of that class or interface; false if there are none, or no tree is loaded.
    template <class TCollection>
    static Engine::Ref<TCollection> Get() {
        const auto locator = Locator();
        return locator ? locator->Get<TCollection>() : nullptr;
    }
    template <class TCollection>
    static bool Has() {
        return static_cast<bool>(Get<TCollection>());
    }

    /// A hook for tools, passed on to a root that is an `ISettingsCollectionEditor`.
    static void RebuildSubChildren();
    /// Does nothing: a typed ID notices by itself that its setting was unloaded.
    void InvalidateSettingIdsCaches() {}

    const SettingsGroups& GetSettingsGroups() const { return m_SettingsGroups; }
    void Fields(Engine::FieldList& fields) override;

private:
    static void AddImplementation(Engine::TypeRegistry::Factory factory);
    static Engine::Ref<Framework::Core::ILocator> Locator();

    SettingsGroups m_SettingsGroups;
};

} // namespace Quenwick::Settings
