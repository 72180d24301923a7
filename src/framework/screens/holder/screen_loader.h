#pragma once

#include "engine/assets/asset_reference.h"
#include "framework/screens/core/holder_parts.h"
#include "framework/settings/setting_object.h"

#include <typeindex>

namespace Orvalis::Framework::Screens {

/// The settings that know each screen class's template.
class IScreenSettingsAssetBundleLoader : public Quenwick::Settings::ILocatorSettings {
public:
    /// The settings' own field, or null for a class without a template.
    virtual Engine::AssetReference* GetScreenAsset(std::type_index type) = 0;
};

/// Loads screens from the templates that the settings name. A template stays loaded once it has been used.
///
/// The copy of an active template is enabled for a moment, so its components' OnEnable also runs at the load.
class ScreenLoaderAssetBundles final : public Engine::Object, public Core::IScreenLoader {
public:
    Engine::Task<Engine::Ref<Core::IScreenView>> LoadScreen(std::type_index screenType,
                                                            Engine::Ref<Engine::Transform> parent) override;
};

} // namespace Orvalis::Framework::Screens
