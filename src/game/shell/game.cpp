/*
 * Starts the game: loads the settings, builds the context and services, then initialises them one
 * after another before the first scene and the main menu. InitFlow sets the order, and each
 * awaited step finishes before the next begins. GetServices supplies the list of services, which
 * the later steps fetch again through the context's locator. The context is held under two types,
 * so that this class can hand it the locator.
 */
#include "game/shell/game.h"

#include "engine/core/enum_names.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/services/id_service.h"
#include "framework/core/services/init_service.h"
#include "game/data/cloud/firebase_init_service.h"
#include "game/data/cloud/firebase_user_data_storage.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/sign_in/default_sign_in_service.h"
#include "game/data/sign_in/facebook_service.h"
#include "game/data/sign_in/social_sign_in_service.h"
#include "game/data/user/user.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/monetisation/ads/ads_service.h"
#include "game/monetisation/ads/iron_source_ads_implementation.h"
#include "game/monetisation/analytics/analytics_backend_service.h"
#include "game/monetisation/analytics/statistics_service.h"
#include "game/monetisation/notifications/notification_service.h"
#include "game/monetisation/offerwall/ad_offerwall_tap_joy.h"
#include "game/monetisation/purchasing/ongoing_purchase_storage.h"
#include "game/monetisation/purchasing/product_settings_collection.h"
#include "game/shell/scenes/game_scene_service.h"
#include "game/shell/services/audio_service.h"
#include "game/shell/services/dynamic_fps_service.h"
#include "game/shell/services/server_time_service.h"

#include <cstdint>
#include <string>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::User;
using Game::Services::GameSceneService;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game {

namespace {

constexpr std::uint32_t kSettingsGroup = 0;

std::shared_ptr<Ads::AdsService> CreateAdsService() {
    // The enum's name serves both as the table key and as the offerwall's own type, so the two
    // always agree.
    const std::string offerwallType(EnumName(Ads::OfferwallType::TapJoy));
    Ads::OfferwallTable offerwalls{{offerwallType, std::make_shared<Ads::AdOfferwallTapJoy>(offerwallType)}};
    return std::make_shared<Ads::AdsService>(std::make_shared<Ads::IronSourceAdsImplementation>(),
                                             SettingsManager::AdsSettings(), std::move(offerwalls));
}

/// The cloud storage and the remote configuration take part only if they are among the services.
Task<> InitCloud(Ref<ILocator> locator) {
    // The result does not stop the storage: if the cloud is not ready, the storage is still
    // initialised, while the database and the remote configuration are skipped. The database comes
    // after the storage because it needs the user ID and credential from it.
    const bool isCloudReady = co_await locator->Get<FirebaseInitService>()->InitAsync();
    if (const auto storage = locator->Get<FirebaseUserDataStorage>()) {
        co_await storage->InitAsync();
        if (isCloudReady)
            co_await locator->Get<FirebaseDatabaseService>()->InitAsync(storage->UserId(), storage->Credential());
    }
    if (const auto remoteConfig = locator->Get<FirebaseRemoteConfigService>(); remoteConfig && isCloudReady)
        co_await remoteConfig->InitAsync();
}

} // namespace

Task<> Game::InitFlow() {
    // The settings come first because GetServices reads the ads and shop settings while it creates
    // the services. The context has to exist before the services too, as LocatorToContext writes
    // into it.
    SettingsManager::LoadSetting(kSettingsGroup);
    ConstructContext();
    co_await ConstructServices();

    const Ref<ILocator> locator = m_Context->Locator();
    co_await locator->Get<InitService>()->InitAsync();
    co_await InitCloud(locator);

    const Ref<User> user = locator->Get<User>();
    co_await user->InitAsync();
    // The payer flag is read from the user's data, so the user must be initialised before the ads.
    co_await locator->Get<Ads::AdsService>()->InitAsync(user->Data()->ShopUserData->IsPayer);

    co_await m_ServiceManager->Start();
    user->SaveOrLog(/*force=*/true);

    const Ref<GameSceneService> scenes = locator->Get<GameSceneService>();
    co_await scenes->InitFirstScene();
    // The first scene has completed all its steps by now. The returned operation is not awaited,
    // so this flow ends once the load has been requested.
    scenes->LoadMainMenu(GameLoop::LoadingType::Single);
}

// InitFlow and InitCloud use InitService, FirebaseInitService, User, AdsService and
// GameSceneService without a null check, so these entries must stay. The cloud user storage and
// the remote configuration are not listed here; InitCloud checks for both.
Dependencies Game::GetServices() {
    return {
        std::make_shared<InitService>(),
        User::CreateUser(),
        std::make_shared<IdService>(),
        std::make_shared<DefaultSignInService>(),
        std::make_shared<SocialSignInService>(),
        std::make_shared<FacebookService>(),
        std::make_shared<UserDataLocalStorage>(),
        std::make_shared<FirebaseInitService>(),
        CreateAdsService(),
        std::make_shared<Service::DynamicFpsService>(),
        std::make_shared<Music::AudioManager>(),
        std::make_shared<Notifications::NotificationService>(),
        std::make_shared<Services::AudioService>(),
        std::make_shared<GameSceneService>(),
        std::make_shared<Service::ServerTimeService>(),
        std::make_shared<Demo::Purchasing::UserDataOngoingPurchaseStorage>(),
        SettingsManager::ShopSettings(),
        std::make_shared<Analytics::AnalyticsBackendService>(),
        std::make_shared<Analytics::StatisticsService>(),
    };
}

void Game::ConstructContext() {
    m_GameContext = std::make_shared<GameContext>();
    // Both members share one object. It is assigned before the base method runs, so that method
    // already finds a context in place.
    m_Context = m_GameContext;
    GameBase::ConstructContext();
}

void Game::LocatorToContext(const Ref<ILocator>& locator) {
    // Goes through m_GameContext because the locator is set on the concrete type.
    m_GameContext->SetLocator(locator);
}

} // namespace Orvalis::Game
