/*
 * Turns presses on the main menu into screens stacked above it, and keeps the skin notification in
 * step with the player's currency. Initialize attaches the buttons that exist, fetches the
 * services and subscribes to currency changes; DeInitialize ends that subscription. The
 * notification is refreshed from two sides, on show and on each currency message. Apart from this,
 * a test button walks through the ad calls one press at a time, and VisitMap follows the map scene
 * from loading to closing.
 */
#include "game/gui/menus/main_menu_screen.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/user/user.h"
#include "game/gui/options/options_screen.h"
#include "game/gui/quests/quests_menu_screen.h"
#include "game/gui/shop/shop_screen.h"
#include "game/gui/skins/skin_selection_screen.h"
#include "game/monetisation/ads/i_ads_service.h"
#include "game/shell/scenes/game_scene_service.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

namespace {

// AdsTest casts a remainder to this type, so the values must stay contiguous from zero.
enum class AdsTestStep { Interstitial, RewardedVideo, Offerwall, OfferwallCredits, Pause };
// Must equal the number of AdsTestStep values. Too small and the last steps are never reached; too
// large and some presses match no case.
constexpr int kAdsTestSteps = 5;

// Shared by the readiness query and the show call, so that both name the same offerwall.
std::string TestedOfferwall() {
    return std::string(EnumName(Ads::OfferwallType::TapJoy));
}

void LogReadiness(std::string_view kind, Ads::AdReadiness readiness) {
    LogInfo(Format("#### {0}: {1}, status: {2}", kind, static_cast<bool>(readiness), EnumName(readiness.Status)));
}

} // namespace

void MainMenuScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_StartGamePointerListener", m_StartGamePointerListener);
    fields.Add("m_QuestsButton", m_QuestsButton);
    fields.Add("m_OptionsButton", m_OptionsButton);
    fields.Add("m_ShopButton", m_ShopButton);
    fields.Add("m_AdsButton", m_AdsButton);
    fields.Add("m_SkinSelection", m_SkinSelection);
    fields.Add("m_SkinAvailableNotification", m_SkinAvailableNotification);
    fields.Add("m_GameButton", m_GameButton);
    fields.Add("m_GameButtonMultiscene", m_GameButtonMultiscene);
}

void MainMenuScreen::Initialize(Ref<IContext> context) {
    // The check lets a layout leave out a button: a missing one is skipped and the others still
    // work.
    const auto listenIfPresent = [this](const Ref<Button>& button, void (MainMenuScreen::*onClick)()) {
        if (button)
            UIExtensions::AddListener(button, {this, onClick});
    };
    listenIfPresent(m_QuestsButton, &MainMenuScreen::Quests);
    listenIfPresent(m_OptionsButton, &MainMenuScreen::Options);
    listenIfPresent(m_ShopButton, &MainMenuScreen::Shop);
    listenIfPresent(m_AdsButton, &MainMenuScreen::AdsTest);
    listenIfPresent(m_SkinSelection, &MainMenuScreen::SkinSelection);

    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_AdsService = context->Locator()->Get<Ads::IAdsService>();
    m_GameSceneService = context->Locator()->Get<::Game::Services::GameSceneService>();
    // Comes after m_User is set because the handler dereferences it.
    Messages::Subscribe(ChannelId::CURRENCY_CHANGED, {this, &MainMenuScreen::RefreshSkinNotification});
    m_User->SaveOrLog();
}

// Repeats the channel and handler given to Subscribe, so that no currency message reaches the menu
// after teardown.
void MainMenuScreen::DeInitialize() {
    Messages::Unsubscribe(ChannelId::CURRENCY_CHANGED, {this, &MainMenuScreen::RefreshSkinNotification});
}

// The notification object is required, unlike the buttons: it is used without a presence check.
void MainMenuScreen::RefreshSkinNotification() {
    m_SkinAvailableNotification->SetActive(m_User->Data()->CommonData->CanUnlockNextSkin());
}

void MainMenuScreen::Quests() {
    // The leading colons are needed: inside Orvalis::Game::Gui a bare Gui would name this
    // namespace and not the global one.
    m_ScreenHolder->Show(::Gui::Screens::QuestsMenuScreen::ID, /*addOnTop=*/true);
}

void MainMenuScreen::Options() {
    m_ScreenHolder->Show(OptionsScreen::ID, /*addOnTop=*/true);
}

void MainMenuScreen::Shop() {
    m_ScreenHolder->Show(::Gui::Screens::ShopScreen::ID, /*addOnTop=*/true);
}

void MainMenuScreen::SkinSelection() {
    m_ScreenHolder->Show(::Gui::Screens::SkinSelectionScreen::ID, /*addOnTop=*/true);
}

// Loads the map additively, so the main scene stays loaded beneath it. Nothing but logging follows
// the load: the first wait ends when the map is activated, the second when it is deactivated.
Task<> MainMenuScreen::VisitMap() {
    const auto operation = m_GameSceneService->LoadMap(GameLoop::LoadingType::Additive);
    LogInfo("Start");
    co_await operation->WaitForSceneActivate();
    LogInfo("Start after");
    co_await operation->WaitForSceneDeActivate();
    LogInfo("Finish after");
}

void MainMenuScreen::AdsTest() {
    PrintAdsInfo();
    // The old counter value picks the step and the increment follows: 0 shows an interstitial, 4
    // pauses, 5 starts over, and 7 gives 7 % 5 = 2, the offerwall.
    switch (static_cast<AdsTestStep>(m_AdsCounter++ % kAdsTestSteps)) {
    case AdsTestStep::Interstitial:
        m_AdsService->ShowInterstitial("", "");
        break;
    case AdsTestStep::RewardedVideo:
        // Neither callback captures anything, so they hold no pointer to the menu if the video
        // outlasts it.
        m_AdsService->ShowRewarded(
            "", "", [] { LogInfo("#### revarded success"); }, [] { LogInfo("#### revarded failed"); }, nullptr);
        break;
    case AdsTestStep::Offerwall:
        m_AdsService->ShowOfferwall(TestedOfferwall(), "");
        break;
    case AdsTestStep::OfferwallCredits:
        m_AdsService->GetOfferwallCredits([](std::int64_t amount, std::int64_t total) {
            LogInfo("#### OFFERWALL CREDITS, amount {0}, total: {1}", amount, total);
        });
        break;
    // Makes no ad call, so this press just logs the readiness.
    case AdsTestStep::Pause:
        break;
    }
}

void MainMenuScreen::PrintAdsInfo() const {
    LogInfo("#### ads counter: {0}, {1}", m_AdsCounter, m_AdsCounter % 3);
    LogReadiness("interstitial", m_AdsService->IsInterstitialReady(""));
    LogReadiness("rewarded", m_AdsService->IsRewardedVideoReady(""));
    LogReadiness("offerwall", m_AdsService->IsOfferwallReady(TestedOfferwall()));
}

} // namespace Orvalis::Game::Gui
