/*
 * Finds the asset of a screen from the C++ class of that screen. Fields ties the references to
 * their stored names, Initialize builds a table from each class to the address of its reference,
 * and GetScreenAsset searches that table. Before Initialize has run the table is empty, and a
 * lookup gives null. A new screen needs a member, a line in Fields and a line in the table.
 */
#include "game/data/settings/screen_settings.h"

#include "engine/serialization/codecs.h"
#include "game/gui/dialogs/exit_screen.h"
#include "game/gui/dialogs/no_internet_screen.h"
#include "game/gui/dialogs/ok_dialog_screen.h"
#include "game/gui/dialogs/rate_us_screen.h"
#include "game/gui/dialogs/restart_screen.h"
#include "game/gui/dialogs/select_profile_screen.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/gui/menus/map_menu_screen.h"
#include "game/gui/offers/offerwall_reward_screen.h"
#include "game/gui/offers/special_offer_screen.h"
#include "game/gui/options/options_screen.h"
#include "game/gui/quests/quests_menu_screen.h"
#include "game/gui/run/death_screen.h"
#include "game/gui/run/game_screen.h"
#include "game/gui/run/win_screen.h"
#include "game/gui/shop/product_purchased_screen.h"
#include "game/gui/shop/shop_screen.h"
#include "game/gui/skins/skin_selection_screen.h"
#include "game/shell/debug/service_key_view.h"

using namespace Engine;

namespace Quenwick::Settings {

// The pointer leads to a member of this object, so it is valid only as long as the object is, and
// the caller must not delete it.
AssetReference* ScreenSettings::GetScreenAsset(std::type_index type) {
    // The key is the exact class: a class derived from a listed screen is not found through its
    // base.
    const auto found = m_ScreensData.find(type);
    return found == m_ScreensData.end() ? nullptr : found->second;
}

void ScreenSettings::Initialize(const std::string&, const SettingContext&) {
    // The table holds addresses and not copies, so a reference that changes after this call is
    // seen through the table with its new value. The assignment replaces the whole table, so a
    // second call leaves no old entries behind.
    m_ScreensData = {
        {typeid(Orvalis::Game::Service::ServiceKeyView), &KeyServiceScreen},
        {typeid(Orvalis::Game::Gui::MainMenuScreen), &MainMenuScreen},
        {typeid(Orvalis::Game::Gui::ExitScreen), &ExitScreen},
        {typeid(Orvalis::Game::Gui::RateUsScreen), &RateUsScreen},
        {typeid(Orvalis::Game::Gui::OptionsScreen), &OptionsScreen},
        {typeid(Orvalis::Game::Gui::GameScreen), &GameScreen},
        {typeid(::Gui::Screens::OkDialogScreen), &OkDialogScreen},
        {typeid(::Gui::Screens::QuestsMenuScreen), &QuestsMenuScreen},
        {typeid(::Gui::Screens::ShopScreen), &ShopScreen},
        {typeid(::Gui::Screens::ProductPurchasedScreen), &DemoProductPurchasedScreen},
        {typeid(::Gui::Screens::SpecialOfferScreen), &SpecialOfferScreen},
        {typeid(::Gui::Screens::OfferwallRewardScreen), &OfferwallRewardScreen},
        {typeid(::Gui::Screens::RestartScreen), &RestartScreen},
        {typeid(::Gui::Screens::SelectProfileScreen), &SelectProfileScreen},
        {typeid(Orvalis::Game::Gui::MapMenuScreen), &MapMenuScreen},
        {typeid(::Gui::Screens::NoInternetScreen), &NoInternetScreen},
        {typeid(Orvalis::Game::Gui::DeathScreen), &DeathScreen},
        {typeid(Orvalis::Game::Gui::WinScreen), &WinScreen},
        {typeid(::Gui::Screens::SkinSelectionScreen), &SkinSelectionScreen},
    };
}

void ScreenSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    // Stored like the others, which makes twenty names here against nineteen entries in the table.
    fields.Add("DebugScreen", DebugScreen);
    // Looked up under the class ServiceKeyView, whose name differs from the member's.
    fields.Add("KeyServiceScreen", KeyServiceScreen);
    fields.Add("MainMenuScreen", MainMenuScreen);
    fields.Add("ExitScreen", ExitScreen);
    fields.Add("RateUsScreen", RateUsScreen);
    fields.Add("OptionsScreen", OptionsScreen);
    fields.Add("GameScreen", GameScreen);
    fields.Add("OkDialogScreen", OkDialogScreen);
    fields.Add("QuestsMenuScreen", QuestsMenuScreen);
    fields.Add("ShopScreen", ShopScreen);
    // Looked up under the class ProductPurchasedScreen, which lacks the prefix.
    fields.Add("DemoProductPurchasedScreen", DemoProductPurchasedScreen);
    fields.Add("SpecialOfferScreen", SpecialOfferScreen);
    fields.Add("OfferwallRewardScreen", OfferwallRewardScreen);
    fields.Add("RestartScreen", RestartScreen);
    fields.Add("SelectProfileScreen", SelectProfileScreen);
    fields.Add("MapMenuScreen", MapMenuScreen);
    fields.Add("NoInternetScreen", NoInternetScreen);
    fields.Add("DeathScreen", DeathScreen);
    fields.Add("WinScreen", WinScreen);
    fields.Add("SkinSelectionScreen", SkinSelectionScreen);
}

} // namespace Quenwick::Settings
