/*
 * Turns a screen class into an inactive copy of its template: the settings name the asset, the
 * asset is awaited and checked, and the copy is made under the given parent. A missing or
 * mismatched template ends the task with std::runtime_error.
 */
#include "framework/screens/holder/screen_loader.h"

#include "engine/core/type_name.h"
#include "engine/scene/instantiate.h"
#include "framework/core/loading/asset_load_extensions.h"
#include "framework/settings/base_settings_manager.h"

#include <fmt/format.h>

#include <stdexcept>

using Quenwick::Game::Utils::AssetLoadExtensions::LoadGameObjectWithComponent;

using namespace Engine;
using Quenwick::Settings::BaseSettingsManager;

namespace Orvalis::Framework::Screens {

Task<Ref<Core::IScreenView>> ScreenLoaderAssetBundles::LoadScreen(std::type_index screenType, Ref<Transform> parent) {
    const auto settings = BaseSettingsManager::Get<IScreenSettingsAssetBundleLoader>();
    AssetReference* reference = settings ? settings->GetScreenAsset(screenType) : nullptr;
    // Absent settings and a class without a template both end here.
    if (!reference)
        throw std::runtime_error("The screen settings have no template for " + FullTypeName(screenType));

    const ReferenceType wanted{screenType, &Is<Core::IScreenView>};
    const Ref<Component> original = co_await LoadGameObjectWithComponent(*reference, wanted);
    // Compares the exact dynamic type, so a template whose component merely derives from the
    // wanted class is refused too.
    if (const Component* screen = original.Get(); !screen || screenType != typeid(*screen))
        throw std::runtime_error(fmt::format("{} is no template of {}", reference->Key(), FullTypeName(screenType)));

    const Ref<Component> copy = Instantiate(original, parent);
    copy->GetGameObject()->SetActive(false);
    co_return copy.As<Core::IScreenView>();
}

} // namespace Orvalis::Framework::Screens
