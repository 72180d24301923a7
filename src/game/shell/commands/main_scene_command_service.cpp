/*
 * Fills the main scene's command processor and decides when each category of commands is tried.
 * Reaching the main menu processes two categories in turn, and the conditions attached to the
 * commands then decide which may run. A purchase message takes another path: it registers a
 * command for that product and processes the purchase category at once. Both paths use the
 * processor that the base class creates in `OnStart`.
 */
#include "game/shell/commands/main_scene_command_service.h"

#include "game/channel_id.h"
#include "game/gui/dialogs/rate_us_screen.h"
#include "game/monetisation/offerwall/offerwall_commands.h"
#include "game/monetisation/purchasing/purchase_commands.h"
#include "game/shell/commands/popup_conditions.h"
#include "game/shell/commands/show_rate_us_command.h"
#include "game/shell/commands/update_analytic_statistics.h"

#include <memory>

using namespace Demo::Purchasing;
using namespace Framework::Commands;
using namespace Framework::Conditions;
using namespace Orvalis::Game::Ads;
using namespace Orvalis::Game::Commands;
using namespace Orvalis::Game::Conditions;
using Framework::Core::Messages;

namespace Orvalis::Game::Service {

namespace {

using enum CommandCategories;

constexpr int kPurchasePriority = 10000;
constexpr int kStatisticsPriority = 9000;
constexpr int kOfferwallCheckPriority = 200;
constexpr int kWaitingPurchasesPriority = 100;
constexpr int kDialogPriority = 50;

constexpr int kRateUsMostDismissals = 7;
constexpr int kRateUsFirstSession = 2;
constexpr int kRateUsAfterSeconds = 240;

/// At most once a session, and never again after a rating.
std::shared_ptr<Condition> CreateRateUsCondition() {
    using enum ConditionCompare;
    // All five must hold. Six dismissals, the second session and 241 seconds pass; a seventh
    // dismissal, the first session or exactly 240 seconds each fail.
    return std::make_shared<ANDCondition>(ANDCondition::Operands{
        std::make_shared<ConditionSessionShowCount>(typeid(Gui::RateUsScreen), LESS, 1),
        std::make_shared<ConditionRateUsRated>(LESS, 1),
        std::make_shared<ConditionRateUsShowed>(LESS, kRateUsMostDismissals),
        std::make_shared<ConditionSessionNumber>(GREAT_EQUALS, kRateUsFirstSession),
        std::make_shared<ConditionSessionTime>(GREAT, kRateUsAfterSeconds),
    });
}

} // namespace

void MainSceneCommandService::OnScreenChanged(ScreenType fromScreen, ScreenType toScreen) {
    if (!IsMainMenu(toScreen))
        return;
    // An empty `fromScreen` means that no screen came before, so the first arrival skips the
    // rate-us category and takes the one for waiting purchases instead.
    ProcessCommands(fromScreen ? TryShowRateUs : FirstEnterToMainScreen);
    ProcessCommands(EnterToMainScreen);
}

// `InitializeCommands` calls this once for each processor it builds. No purchase command is
// listed, since each needs a product that is known only when its message arrives.
CommandList MainSceneCommandService::CreateBasicScreenCommands() const {
    return {
        std::make_shared<ShowRateUsCommand>(kDialogPriority, CategoryList{TryShowRateUs}, CreateRateUsCondition()),
        CreateNoInternetCommand({EnterToMainScreen}),
        std::make_shared<ProcessConsumeReadyPurchases>(kWaitingPurchasesPriority, CategoryList{FirstEnterToMainScreen},
                                                       std::make_shared<HasOutstandingPurchasesToConsume>(),
                                                       /*repeatable=*/true, /*blocking=*/false, /*important=*/true),
        std::make_shared<CheckOfferwallCreditsCommand>(kOfferwallCheckPriority,
                                                       CategoryList{FirstEnterToMainScreen, EnterToMainScreen}),
        std::make_shared<ShowOfferwallRewardCommand>(kDialogPriority, CategoryList{TryShowRateUs},
                                                     std::make_shared<ConditionOfferwallCredits>()),
        std::make_shared<UpdateAnalyticStatistics>(kStatisticsPriority, CategoryList{EnterToMainScreen}),
    };
}

void MainSceneCommandService::Subscribe() {
    Messages::Subscribe(ChannelId::Shop::PRODUCT_PURCHASE, {this, &MainSceneCommandService::OnProductPurchase});
}

void MainSceneCommandService::Unsubscribe() {
    // Must name the same channel, object and method as `Subscribe`, or the handler would stay
    // registered after the service is gone.
    Messages::Unsubscribe(ChannelId::Shop::PRODUCT_PURCHASE, {this, &MainSceneCommandService::OnProductPurchase});
}

void MainSceneCommandService::OnProductPurchase(const ShopProductSettingsId& product) {
    constexpr CommandCategories kCategory = CommandCategories::ProductPurchase;
    // The processor was already initialized in `OnStart`, so a late command has to ask for its own
    // initialization. It must also be registered before its category is processed.
    m_CommandProcessor->RegisterCommand(
        std::make_shared<ShopProductPurchaseCommand>(kPurchasePriority, CategoryList{kCategory}, product),
        /*initialize=*/true);
    ProcessCommands(kCategory);
}

} // namespace Orvalis::Game::Service
