/*
 * Shows the coins of a won run and lets a rewarded video multiply them by the meter's current
 * field. Each show computes the base reward afresh and picks the buttons by whether a video is
 * ready. A press on the rewarded button freezes the meter, so the claim takes the multiplier that
 * was current at the press. The results stay in the members for the caller to read after the
 * close.
 */
#include "game/gui/run/win_screen.h"

#include "engine/runtime/format.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/dependencies/locator.h"
#include "framework/core/extensions/tween_extensions.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gui/run/reward_meter_widget.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <string>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kDecimals = 1;

// Shared by the payout and the button's label; the callers choose the rounding.
float Multiplied(int coins, float multiplier) {
    return multiplier * static_cast<float>(coins);
}

/// Puts the panel one height of its own above (1) or below (-1) its place, and gives the way back.
Tween SlideIn(const Ref<RectTransform>& panel, float side) {
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, side * panel->Size().y});
    return Tweens::AnchoredMove(panel, Axis::Y, 0, kSlideSeconds).SetEase(Ease::OutExpo);
}

} // namespace

void WinScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_RewardMeter", m_RewardMeter);
    fields.Add("m_RewardedButton", m_RewardedButton);
    fields.Add("m_CloseButton", m_CloseButton);
    fields.Add("m_CloseButtonOffline", m_CloseButtonOffline);
    fields.Add("m_TopPanel", m_TopPanel);
    fields.Add("m_BottomPanel", m_BottomPanel);
    fields.Add("m_CloseTextValue", m_CloseTextValue);
    fields.Add("m_RewardTextValue", m_RewardTextValue);
    fields.Add("m_RewardTextMultiply", m_RewardTextMultiply);
    fields.Add("m_AudioClaimSmall", m_AudioClaimSmall);
    fields.Add("m_AudioClaimBig", m_AudioClaimBig);
}

void WinScreen::Initialize(Ref<IContext> context) {
    m_AdsService = context->Locator()->Get<Ads::IAdsService>();
    UIExtensions::AddClearListener(m_RewardedButton, {this, &WinScreen::RewardedButtonClick});
    UIExtensions::AddClearListener(m_CloseButton, {this, &WinScreen::CloseButtonClick});
    UIExtensions::AddClearListener(m_CloseButtonOffline, {this, &WinScreen::CloseButtonClick});
}

int WinScreen::PlatformReward(const Gameplay::RunStatistics& stats) {
    // Rounds down: 125 coins at a multiplier of 1.5 give 187.5, so 187.
    return FloorToInt(Multiplied(stats.CollectedCoins, stats.PlatformMultiplier));
}

Task<> WinScreen::OnSetupBeforeShow(Gameplay::RunStatistics stats) {
    m_FinalCoins = PlatformReward(stats);
    // Goes back to 1 so that a close without a video does not report the multiplier of an earlier
    // show.
    m_CoinsMultiplier = 1;
    m_IsVideoOnItsWay = false;
    m_CloseTextValue->SetText(static_cast<float>(m_FinalCoins), kDecimals);

    const std::string& placement = SettingsManager::GeneralSettings()->AdPlacementWinCoinsMultiplication;
    const bool hasVideo = static_cast<bool>(m_AdsService->IsRewardedVideoReady(placement));
    m_RewardMeter->GetGameObject()->SetActive(hasVideo);
    m_RewardedButton->GetGameObject()->SetActive(hasVideo);
    m_CloseButton->GetGameObject()->SetActive(hasVideo);
    m_CloseButtonOffline->GetGameObject()->SetActive(!hasVideo);
    return {};
}

Task<> WinScreen::OnFadeIn() {
    // Both panels are moved out of place while the sequence is being built, so the bottom one
    // already waits outside while the top one slides in. The two slides take 0.4 s together.
    m_Tween = Sequence(this).Append(SlideIn(m_TopPanel, 1)).Append(SlideIn(m_BottomPanel, -1));
    return TweenExtensions::WaitForCompleteTask(m_Tween);
}

void WinScreen::OnBeforeHide(bool stayOnStack, bool /*isOnTop*/) {
    // While the screen stays on the stack, a video on its way keeps its right to pay.
    if (!stayOnStack)
        m_IsVideoOnItsWay = false;
}

// After the meter's step, so that the button never names another field than the one that a press would take.
void WinScreen::LateUpdate() {
    const float multiplier = m_RewardMeter->Multiplicator();
    m_RewardTextMultiply->SetText(Format("CLAIM {0}x", multiplier));
    m_RewardTextValue->SetText(Format("+ {0}", CeilToInt(Multiplied(m_FinalCoins, multiplier))));
}

void WinScreen::CloseButtonClick() {
    m_AudioClaimSmall.PlayOnMainController();
    CloseScreen();
}

void WinScreen::RewardedButtonClick() {
    if (std::exchange(m_IsVideoOnItsWay, true))
        return;
    // Without the pause the highlight would go on stepping, and the claim could take another field
    // than the one pressed.
    m_RewardMeter->SetPause(true);
    // A video that fails is not the player's fault, so it counts as watched.
    const auto settings = SettingsManager::GeneralSettings();
    const Action claim{this, &WinScreen::ClaimReward};
    // Handles a video that closes without having paid: the button works again and the meter moves
    // on. After a claim it changes nothing, as both values are already set.
    const Action resume{this, [this] {
                            m_IsVideoOnItsWay = false;
                            m_RewardMeter->SetPause(false);
                        }};
    m_AdsService->ShowRewarded(settings->AdPlacementWinCoinsMultiplication, settings->AdDefaultCategory, claim, claim,
                               resume);
}

void WinScreen::ClaimReward() {
    // The coins are multiplied in place, so a second claim would compound: 187 at 3x gives 561,
    // and once more 1683.
    if (!std::exchange(m_IsVideoOnItsWay, false))
        return;
    m_RewardMeter->SetPause(false);
    // The meter is already released, but it steps only in its own update, so this still reads the
    // frozen field.
    m_CoinsMultiplier = m_RewardMeter->Multiplicator();
    // Must come before the close, since the caller reads the result once the screen has hidden.
    m_FinalCoins = FloorToInt(Multiplied(m_FinalCoins, m_CoinsMultiplier));
    m_AudioClaimBig.PlayOnMainController();
    CloseScreen();
}

} // namespace Orvalis::Game::Gui
