/*
 * Builds the game's settings and registers their types. OnInitialize constructs one object for
 * each name, and Construct keeps it in the global slot that the matching static accessor reads.
 * RegisterCatalogueTypes is a separate step, which OnInitialize does not call: it names the
 * manager and the concrete settings classes to the engine.
 */
#include "game/data/settings/settings_manager.h"

#include "framework/audio/audio_system_settings.h"
#include "framework/cryptovalues/crypto_core.h"
#include "framework/tutorials/tutorial_settings.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/screen_settings.h"
#include "game/monetisation/ads/ads_settings.h"
#include "game/monetisation/analytics/analytics_settings.h"
#include "game/monetisation/notifications/notification_settings.h"
#include "game/monetisation/offers/special_offer_settings.h"
#include "game/monetisation/purchasing/product_settings_collection.h"
#include "game/monetisation/quests/goal_open_quest_screen.h"
#include "game/monetisation/quests/quest_settings.h"

using namespace Demo::Purchasing;
using namespace Orvalis::Game::Analytics;
using namespace Orvalis::Game::Notifications;
using namespace Quenwick::Settings::Quests;
using namespace Settings;

namespace Quenwick::Settings {

void SettingsManager::OnInitialize() {
    // Broken keys must stop the start-up here, before they can pass for a damaged save file.
    Framework::CryptoValues::Runtime::CryptoSettings::Get();

    // The type alone picks the slot, while the string goes only to ConstructSettings. So "Shop"
    // below fills the slot of ProductSettingsCollection, which ShopSettings() reads. Within this
    // class the bare name GeneralSettings means the accessor, so the type needs its namespace in
    // front; the same holds for several lines below.
    Construct<Settings::GeneralSettings>("GeneralSettings");
    // The slots are filled in this order. On the first run those further down are still empty
    // here, so settings that read others while they are constructed must come after them. If one
    // call throws, the later slots are not filled.
    Construct<Settings::ScreenSettings>("ScreenSettings");
    Construct<Music::AudioSystemSettings>("Music");
    Construct<Orvalis::Game::Notifications::NotificationSettings>("Notifications");
    Construct<QuestSettingsCollection>("Quests");
    Construct<ProductSettingsCollection>("Shop");
    Construct<Orvalis::Game::Ads::AdsSettings>("Ads");
    Construct<AnalyticsSettingsCollection>("Analytics");
    Construct<Framework::Tutorials::Settings::TutorialSettingsCollection>("Tutorials");
    Construct<Orvalis::Settings::GameLoop::SceneSettingsCollection>("Scenes");
    Construct<PlayerCharacterSettingsCollection>("PlayerCharacters");
    Construct<::Settings::EnemySettingsCollection>("Enemies");
    Construct<::Settings::GameplayObjectSettingsCollection>("GameplayObjects");
    Construct<LevelSettingsCollection>("Levels");
    Construct<LevelThemeSettingsCollection>("LevelThemes");
}

// Writes to no slot itself, so the accessors have nothing to give until OnInitialize has run. Out
// here, bare names such as GeneralSettings are the types again and not the accessors.
void RegisterCatalogueTypes() {
    BaseSettingsManager::RegisterImplementation<SettingsManager>();
    Engine::RegisterTypes<GeneralSettings, ScreenSettings>();
    Engine::RegisterTypes<ProductSettingsCollection, ShopProductSettingsCollection, ShopProductSettings>();
    Engine::RegisterTypes<DemoShopProductSettings, Demo::SpecialOffers::SpecialOfferSettings>();
    Engine::RegisterTypes<Orvalis::Game::Ads::AdsSettings>();
    Engine::RegisterTypes<AnalyticsSettingsCollection, AppsFlyerSettings, DeltaDnaSettings>();
    Engine::RegisterTypes<NotificationSettings, MiniNotificationSettings, NotificationsSettings>();
    // These three have no slot of their own: OnInitialize constructs only QuestSettingsCollection
    // for the quests.
    Engine::RegisterTypes<DailyQuestSettingsCollection, WeeklyQuestSettingsCollection,
                          MonthlyQuestSettingsCollection>();
    Engine::RegisterTypes<QuestSettingsCollection, QuestSettings, GoalSettingsCollection,
                          GoalOpenQuestScreenSettings>();
    Engine::RegisterTypes<PlayerCharacterSettings, PlayerCharacterSettingsCollection>();
    Engine::RegisterTypes<EnemySettings, EnemySettingsCollection>();
    Engine::RegisterTypes<GameplayObjectSettings, GameplayObjectSettingsCollection>();
    Engine::RegisterTypes<LevelSettings, LevelSettingsCollection>();
    Engine::RegisterTypes<LevelThemeSettings, LevelThemeSettingsCollection>();
}

} // namespace Quenwick::Settings
