#include "game/gameplay/run/gameplay_director.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/serialization/codecs.h"
#include "framework/core/components/pointer_event_listener.h"
#include "framework/core/messaging/messages.h"
#include "framework/settings/short_guid.h"
#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/level/gameplay_caches.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/player/input_driver.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/gui/run/death_screen.h"
#include "game/gui/run/game_screen.h"
#include "game/gui/run/win_screen.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::Game::Gui;
using Quenwick::Settings::SettingsManager;
namespace ShortGuid = Quenwick::Settings::ShortGuid;

namespace Gameplay {

GameplayDirector::GameplayDirector()
    : m_EnemyCache(std::make_shared<EnemyCache>()), m_GameplayObjectCache(std::make_shared<GameplayObjectCache>()) {}

void GameplayDirector::Fields(FieldList& fields) {
    fields.Add("m_PlayerController", m_PlayerController);
    fields.Add("m_LevelDirector", m_LevelDirector);
    fields.Add("m_EnemyDirector", m_EnemyDirector);
    fields.Add("m_InputDriver", m_InputDriver);
    fields.Add("m_BonusLevelID", m_BonusLevelID);
}

Dependencies GameplayDirector::RegisterGameplayServices() const {
    return {m_PlayerController,         m_LevelDirector, m_EnemyDirector, Ref(m_EnemyCache),
            Ref(m_GameplayObjectCache), m_InputDriver};
}

void GameplayDirector::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_ScreenHolder = locator->Get<Framework::Screens::Core::IScreenHolder>();
    m_User = locator->Get<Quenwick::User::User>();
    m_AdsService = locator->Get<Orvalis::Game::Ads::IAdsService>();

    m_User->CheckInitSetup();
    SetGameState(GameplayState::Initialization);
    m_ContinuePossible = true;
}

Task<> GameplayDirector::OnStartAsync() {
    if (const auto current = PlayerCharacterID(); current.CanBePlayed())
        co_await SetPlayerCharacter(current);
    else
        co_await m_PlayerController->SetCharacter(StartingCharacter(current));
    co_await SetupLevel();
}

Settings::PlayerCharacterSettingsID
GameplayDirector::StartingCharacter(const Settings::PlayerCharacterSettingsID& current) {
    // Every player owns the starting character. The save keeps naming the current one, so that a later launch that
    // can play it again does.
    const auto& starting = SettingsManager::GeneralSettings()->StartingCharacterID;
    LogError("The current character {} cannot be played, so the starting character {} plays", current.Text(),
             starting.RequirePlayable()->GetName());
    return starting;
}

void GameplayDirector::OnMainSceneLoaded(const Ref<MainMenuScreen>& mainMenu) {
    mainMenu->StartGamePointerListener()->OnPointerDownAction.Add({this, &GameplayDirector::StartNewGame});
    m_AdsService->ShowBanner();
}

void GameplayDirector::SetGameState(GameplayState state) {
    // The run's end and the next level's set-up hang on these, so the game cannot go on from their failure.
    if (state == GameplayState::KickedGuyLanded)
        ProcessWin().Require();
    else if (state == GameplayState::Dead)
        ProcessDeath().Require();

    m_GameplayState = state;
    OnGameplayStateChanged.Raise(state);
}

Settings::PlayerCharacterSettingsID GameplayDirector::PlayerCharacterID() const {
    return m_User->Data()->CommonData->CurrentCharacterID();
}

Settings::PlayerCharacterSettingsID GameplayDirector::WornCharacterID() const {
    return m_PlayerController->CharacterID();
}

Task<> GameplayDirector::SetupLevel() {
    while (!m_LevelBuild.IsDone())
        co_await NextFrame();
    m_LevelBuild = BuildLevel();
    co_await m_LevelBuild;
}

Task<> GameplayDirector::BuildLevel() {
    SetGameState(GameplayState::LevelSetup);
    m_LevelSettingsID = m_User->Data()->CommonData->GetCurrentLevelID();
    // A level that cannot be found ends the launch, and the save keeps it: the launch after the file's return plays it.
    static_cast<void>(m_LevelSettingsID.Require());
    m_ContinueCount = 0;
    m_PlayerController->Reset();
    m_CurrentThemeID = m_PlayerController->CharacterSettings()->CharacterThemeID;

    co_await m_LevelDirector->SetupLevel();
    m_LevelDirector->SetupTargetPlatformsMultiplier();
    SetGameState(GameplayState::Ready);
}

Task<> GameplayDirector::SetPlayerCharacter(Settings::PlayerCharacterSettingsID id) {
    co_await m_PlayerController->SetCharacter(id);
    m_User->Data()->CommonData->SetCurrentCharacter(id);
    m_User->SaveOrLog();

    const bool isRunOn = m_GameplayState == GameplayState::Dead || m_GameplayState > GameplayState::Ready;
    // A level that failed to build is built again, even in the same theme.
    const bool isThemeBuilt = (m_GameplayState == GameplayState::Ready || !m_LevelBuild.IsDone()) &&
                              id.GetSettings()->CharacterThemeID == m_CurrentThemeID;
    if (!isRunOn && !isThemeBuilt)
        co_await SetupLevel();
}

void GameplayDirector::StartNewGame() {
    StartNewGame_Task().Require();
}

RunStatistics GameplayDirector::GetRunStatistics() const {
    RunStatistics statistics = m_LevelDirector->GetRunStatistics();
    statistics.ReviveCount = m_ContinueCount;
    return statistics;
}

void GameplayDirector::ResetGame() {
    // This hides the in-run screen, whereupon StartNewGame_Task builds the next level.
    if (!m_ScreenHolder->GetOnStack<MainMenuScreen>(/*onlyTopPosition=*/true))
        m_ScreenHolder->CloseUntil(MainMenuScreen::ID, /*fast=*/true);

    m_User->DownscaleTempUpdateTiers();
    const auto general = SettingsManager::GeneralSettings();
    m_AdsService->ShowInterstitial(general->AdPlacementInterstitial, general->AdDefaultCategory);
}

Task<> GameplayDirector::StartNewGame_Task() {
    if (m_GameplayState != GameplayState::Ready)
        co_return;

    const auto inRunScreen = m_ScreenHolder->Show(GameScreen::ID, /*addOnTop=*/true);
    m_LevelDirector->SetupTargetPlatformsMultiplier(); // for upgrades bought since the level was built
    SetGameState(GameplayState::Running);
    m_PlayerController->SetState(PlayerState::Running);
    Messages::Publish(ChannelId::Gameplay::LEVEL_START);

    co_await inRunScreen.WaitForHide();
    co_await SetupLevel();
}

Task<> GameplayDirector::ProcessDeath() {
    m_LevelDirector->StopAllEnemies();
    // The player left the run in this very frame: the next level is on its way, and there is nothing to continue.
    if (!m_ScreenHolder->GetOnStack<GameScreen>(/*onlyTopPosition=*/false))
        co_return;

    const bool offersContinue = m_ContinueCount <= 0 && m_ContinuePossible;
    const auto screen = co_await m_ScreenHolder->Show(DeathScreen::ID, offersContinue, /*addOnTop=*/true).WaitForHide();
    if (screen->Continue()) {
        ContinueRun();
        co_return;
    }

    Messages::Publish(ChannelId::Gameplay::LEVEL_END, GetRunStatistics());
    ResetGame();
}

void GameplayDirector::ContinueRun() {
    ++m_ContinueCount;
    m_ScreenHolder->CloseUntil(GameScreen::ID, /*fast=*/true);
    m_PlayerController->SetState(PlayerState::Running);
    m_PlayerController->StartInvincibility();
    SetGameState(GameplayState::Running);
}

Task<> GameplayDirector::ProcessWin() {
    RunStatistics statistics = GetRunStatistics();
    statistics.IsWin = true;
    m_LevelDirector->ActivateWinPlatform();

    // The level and its coins are the player's from now on, however the game ends while the screen is up. Only what a
    // video adds waits for the screen.
    const int credited = WinScreen::PlatformReward(statistics);
    m_User->Data()->CommonData->AddLevel(1);
    m_User->Data()->CommonData->AddCoins(credited);
    m_User->SaveOrLog();

    const auto screen = co_await m_ScreenHolder->Show(WinScreen::ID, statistics, /*addOnTop=*/true).WaitForHide();
    statistics.FinalCoins = screen->FinalCoins();
    statistics.RewardVideoMultiplier = screen->CoinsMultiplier();
    if (const int extra = statistics.FinalCoins - credited; extra != 0) {
        m_User->Data()->CommonData->AddCoins(extra);
        m_User->SaveOrLog();
    }

    Messages::Publish(ChannelId::Gameplay::LEVEL_END, statistics);
    ResetGame();
}

} // namespace Gameplay
