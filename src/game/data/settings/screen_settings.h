/*
 * Pairs screen classes with the assets they are loaded from. The public references are the stored
 * data, and the private map is derived from them to answer lookups by type through the loader
 * interface.
 */
#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/screens/holder/screen_loader.h"
#include "framework/settings/setting_object.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Quenwick::Settings {

/// The template of each screen class.
class ScreenSettings final : public SettingObject, public Framework::Screens::IScreenSettingsAssetBundleLoader {
public:
    /// Null for a class that is not in the table.
    Engine::AssetReference* GetScreenAsset(std::type_index type) override;

    // Uses neither argument. It must run before the first lookup that is to find anything.
    void Initialize(const std::string& parentName, const SettingContext& settingContext) override;
    void Fields(Engine::FieldList& fields) override;

    /// Not in the table: the debug service loads it by itself.
    Utils::AssetReferenceAuto DebugScreen;

    // From here down, each reference has an entry in the table that Initialize builds.
    Utils::AssetReferenceAuto KeyServiceScreen;
    Utils::AssetReferenceAuto MainMenuScreen;
    Utils::AssetReferenceAuto ExitScreen;
    Utils::AssetReferenceAuto RateUsScreen;
    Utils::AssetReferenceAuto OptionsScreen;
    Utils::AssetReferenceAuto GameScreen;
    Utils::AssetReferenceAuto OkDialogScreen;
    Utils::AssetReferenceAuto QuestsMenuScreen;
    Utils::AssetReferenceAuto ShopScreen;
    Utils::AssetReferenceAuto DemoProductPurchasedScreen;
    Utils::AssetReferenceAuto SpecialOfferScreen;
    Utils::AssetReferenceAuto OfferwallRewardScreen;
    Utils::AssetReferenceAuto RestartScreen;
    Utils::AssetReferenceAuto SelectProfileScreen;
    Utils::AssetReferenceAuto MapMenuScreen;
    Utils::AssetReferenceAuto NoInternetScreen;
    Utils::AssetReferenceAuto DeathScreen;
    Utils::AssetReferenceAuto WinScreen;
    Utils::AssetReferenceAuto SkinSelectionScreen;

private:
    // Points at the members above and owns nothing. The key is a std::type_index because a
    // std::type_info can be neither copied nor hashed by the map directly.
    std::unordered_map<std::type_index, Engine::AssetReference*> m_ScreensData;
};

} // namespace Quenwick::Settings
