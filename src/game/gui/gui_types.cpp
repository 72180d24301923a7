/*
 * Lists the GUI classes of the game in one function, in packs grouped by area, and hands each to
 * the type registry. A new screen or widget needs its header included here and its name in one of
 * the packs. The packs pass types alone, while the last entry spells out its type, factory and
 * name by hand.
 */
#include "game/gui/gui_types.h"

#include "engine/serialization/type_registry.h"
#include "game/gui/dialogs/exit_screen.h"
#include "game/gui/dialogs/no_internet_screen.h"
#include "game/gui/dialogs/ok_dialog_screen.h"
#include "game/gui/dialogs/rate_us_screen.h"
#include "game/gui/dialogs/restart_screen.h"
#include "game/gui/dialogs/select_profile_screen.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/gui/menus/map_menu_screen.h"
#include "game/gui/offers/offers_panel_widget.h"
#include "game/gui/offers/offerwall_reward_screen.h"
#include "game/gui/offers/special_offer_screen.h"
#include "game/gui/options/audio_toggle_widgets.h"
#include "game/gui/options/options_screen.h"
#include "game/gui/options/toggle_button_widget.h"
#include "game/gui/options/velmor_toggle_widget.h"
#include "game/gui/quests/mini_notification_widget.h"
#include "game/gui/quests/quest_list_widget.h"
#include "game/gui/quests/quests_menu_screen.h"
#include "game/gui/run/combo_meter.h"
#include "game/gui/run/countdown_timer_widget.h"
#include "game/gui/run/death_screen.h"
#include "game/gui/run/game_screen.h"
#include "game/gui/run/kick_fade_widget.h"
#include "game/gui/run/reward_meter_area.h"
#include "game/gui/run/reward_meter_widget.h"
#include "game/gui/run/win_screen.h"
#include "game/gui/shop/product_purchased_screen.h"
#include "game/gui/shop/shop_product_widget.h"
#include "game/gui/shop/shop_screen.h"
#include "game/gui/skins/skin_button_widget.h"
#include "game/gui/skins/skin_selection_screen.h"
#include "game/gui/upgrades/update_tier_widget.h"
#include "game/gui/widgets/currency_widget.h"
#include "game/gui/widgets/flex_grid.h"
#include "game/gui/widgets/level_badge_widget.h"
#include "game/gui/widgets/progress_bar_widget.h"
#include "game/gui/widgets/rect_mask_2d_advanced.h"
#include "game/gui/widgets/smart_content_size_fitter.h"
#include "game/gui/widgets/user_coins_widget.h"
#include "game/gui/widgets/velmor_progress_bar_widget.h"

using namespace Engine;
using namespace Gui::Screens;
using namespace Gui::Widgets;

namespace Orvalis::Game::Gui {

void RegisterGuiTypes() {
    RegisterTypes<MainMenuScreen, MapMenuScreen>();
    // RestartScreen and SelectProfileScreen belong to the global Gui::Screens and are found
    // through the using directives. Those stand before the namespace opens, where Gui still means
    // the global one.
    RegisterTypes<ExitScreen, NoInternetScreen, OkDialogScreen, RateUsScreen, RestartScreen, SelectProfileScreen>();
    // AudioToggleWidget, the base of the music and SFX toggles, is absent because its pure virtual
    // methods make it impossible to instantiate.
    RegisterTypes<OptionsScreen, ToggleButtonWidget, ToggleMusicWidget, ToggleSFXWidget, VelmorToggleWidget>();
    RegisterTypes<LevelBadgeWidget, RectMask2DAdvanced, VelmorProgressBarWidget, Widget::ProgressBarWidget>();
    RegisterTypes<CurrencyWidget, UserCoinsWidget>();
    RegisterTypes<GameScreen, ComboMeter, KickFadeWidget, DeathScreen, Widget::CountdownTimerWidget>();
    // RewardMeterArea is qualified from Orvalis because a bare Gui in this namespace means
    // Orvalis::Game::Gui.
    RegisterTypes<WinScreen, RewardMeterWidget, Orvalis::Gui::Widgets::RewardMeterArea>();
    RegisterTypes<UpdateKickForceWidget, UpdateMaxMultiplierWidget, UpdateRunSpeedWidget>();
    RegisterTypes<SkinSelectionScreen, SkinButtonWidget>();
    RegisterTypes<ShopScreen, ShopProductWidget, ProductPurchasedScreen>();
    // SpecialOfferWidget has no include of its own above; its header arrives through those of the
    // offers panel and the special offer screen.
    RegisterTypes<OffersPanelWidget, SpecialOfferScreen, SpecialOfferWidget, OfferwallRewardScreen>();
    RegisterTypes<QuestsMenuScreen, DailyQuestsWidget, WeeklyQuestsWidget, MonthlyQuestsWidget>();
    RegisterTypes<SimpleQuestWidget, MultiRewardsQuestWidget, MiniNotificationWidget>();
    RegisterTypes<UITools::FlexGrid, UITools::SmartContentSizeFitter>();

    using AnimatedBar = Quenwick::Gui::ProgressBarWidget;
    // This bar and Widget::ProgressBarWidget, registered above, are different types with the same
    // unqualified name. The explicit string gives this one a distinct name.
    TypeRegistry::Add(typeid(AnimatedBar), &TypeRegistry::Make<AnimatedBar>, "AnimatedProgressBarWidget");
}

} // namespace Orvalis::Game::Gui
