/*
 * Gathers the services of the playable game, shows the main menu and hands it to the gameplay
 * director. StartScene lets the base class finish before LoadScreen looks up services through the
 * context. The camera is switched apart from that, by Initialize, Activate and DeActivate. The
 * service list joins three sources: what is created here, the components set on the scene, and
 * what the director names.
 */
#include "game/shell/scenes/main_scene.h"

#include "engine/render/camera.h"
#include "engine/serialization/codecs.h"
#include "game/data/user/user.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gameplay/tutorials/dummy_tutorial_data_repository.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/monetisation/analytics/analytics_events.h"
#include "game/monetisation/analytics/statistics_service.h"
#include "game/monetisation/notifications/mini_notification_service.h"
#include "game/monetisation/offers/special_offer_manager.h"
#include "game/monetisation/offers/special_offer_purchasing_module.h"
#include "game/monetisation/offerwall/ads_offerwall_credits_service.h"
#include "game/monetisation/purchasing/demo_shop_product_purchasing_module.h"
#include "game/monetisation/purchasing/purchase_processor.h"
#include "game/monetisation/purchasing/purchasing_service.h"
#include "game/monetisation/quests/quest_system.h"
#include "game/shell/commands/main_scene_command_service.h"
#include "game/shell/debug/debug_service.h"
#include "game/shell/scenes/game_screen_holder.h"
#include "game/shell/services/event_listener_service.h"

#include <utility>

using namespace Demo::Purchasing;
using namespace Demo::SpecialOffers;
using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::Game::Analytics;
using namespace Quenwick::Gameplay::Quests;

namespace Orvalis::Game {

namespace {

constexpr const char* kSpecialOffersKey = "Special_Offers";

// The service is handed its events when it is constructed, so a new kind of event has to be added
// to this list.
std::shared_ptr<AnalyticsService> CreateAnalyticsService() {
    return std::make_shared<AnalyticsService>(AnalyticsService::Events{
        std::make_shared<AdImpressionAnalyticsEvent>(),
        std::make_shared<InAppPurchaseAnalyticsEvent>(),
        std::make_shared<RateUsAnalyticsEvent>(),
        std::make_shared<LevelStartAnalyticsEvent>(),
        std::make_shared<LevelEndAnalyticsEvent>(),
    });
}

} // namespace

// The strings name the members to the serializer. Changing one would part the member from data
// stored under the old name.
void MainScene::Fields(FieldList& fields) {
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_GameScreenHolder", m_GameScreenHolder);
    fields.Add("m_GameplayDirector", m_GameplayDirector);
    fields.Add("m_AditionalServices", m_AditionalServices);
}

Task<> MainScene::Initialize(Ref<IContext> gameContext) {
    // Switched off before the first wait, so that the camera draws nothing while the services are
    // still being set up. Activate switches it on.
    m_Camera->SetEnabled(false);
    co_await BaseScene::Initialize(gameContext);
}

Task<> MainScene::StartScene() {
    co_await BaseScene::StartScene();
    co_await LoadScreen();
}

Task<> MainScene::LoadScreen() {
    // The launch has come through once the menu is up. It is counted before, so that the menu's first report of the
    // statistics has it, and saved only then, so that a launch that content ends leaves the save as it was.
    const Ref<ILocator> locator = m_Context->Locator();
    locator->Get<IStatisticsService>()->CountSession();
    const auto mainMenu = co_await m_GameScreenHolder->Show(Gui::MainMenuScreen::ID, /*addOnTop=*/true).WaitForShow();
    // The director takes the screen that the wait above returned, so this cannot move ahead of the
    // showing.
    m_GameplayDirector->OnMainSceneLoaded(mainMenu);
    locator->Get<Quenwick::User::User>()->SaveOrLog();
}

// Not a coroutine: the camera comes on as soon as the base call has returned its task, whether or
// not that task has finished. The caller gets the same task to wait for.
Task<> MainScene::Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) {
    const Task<> activation = BaseScene::Activate(std::move(dataDelivery));
    m_Camera->SetEnabled(true);
    return activation;
}

void MainScene::DeActivate() {
    m_Camera->SetEnabled(false);
    BaseScene::DeActivate();
}

// The keys are exact types. A class derived from one of these settings classes has a different
// type index, so it finds no module here and needs an entry of its own.
MainScene::PurchasingModules MainScene::GetPurchasingModules() {
    return {
        {typeid(DemoShopProductSettings), std::make_shared<DemoShopProductPurchasingModule>()},
        {typeid(SpecialOfferSettings), std::make_shared<SpecialOfferPurchasingModule>()},
    };
}

Dependencies MainScene::RegisterServices() {
    Dependencies services{
        m_GameScreenHolder,
        std::make_shared<Service::DebugService>(),
        std::make_shared<Service::MainSceneCommandService>(),
        std::make_shared<Notifications::MiniNotificationService>(),
        std::make_shared<DailyQuestSystem>(/*canCreateNewQuests=*/true),
        std::make_shared<WeeklyQuestSystem>(/*canCreateNewQuests=*/true),
        std::make_shared<MonthlyQuestSystem>(/*canCreateNewQuests=*/true),
        std::make_shared<PlayerPrefsActiveSpecialOffersStorage>(kSpecialOffersKey),
        std::make_shared<SpecialOffersSettingsProvider>(),
        std::make_shared<SpecialOfferManager>(),
        std::make_shared<DemoShopProductPurchasingModule>(),
        std::make_shared<SpecialOfferPurchasingModule>(),
        std::make_shared<ProductPurchasingModuleFactory>(),
        std::make_shared<AddProductForConsumePurchaseProcessor>(),
        std::make_shared<PurchasingService>(),
        CreateAnalyticsService(),
        std::make_shared<Framework::Ads::EventListenerService>(),
        std::make_shared<Ads::AdsOfferwallCreditsService>(),
        std::make_shared<::Gameplay::Tutorials::DummyTutorialDataRepository>(),
        std::make_shared<Framework::Tutorials::Data::TutorialService>(),
        m_GameplayDirector,
    };
    // These come from the scene's data and may be none, in which case the list stays as it is.
    services.insert(services.end(), m_AditionalServices.begin(), m_AditionalServices.end());
    // Kept in a variable because both ends of the inserted range must belong to the same
    // container; two calls would give iterators into two different lists. The director is asked
    // while the list is still being built, so it must be able to name its services before this
    // scene's are handed over.
    const Dependencies gameplayServices = m_GameplayDirector->RegisterGameplayServices();
    services.insert(services.end(), gameplayServices.begin(), gameplayServices.end());
    return services;
}

} // namespace Orvalis::Game
