/*
 * Switches the death screen between a continue panel and a retry panel, and turns the player's
 * choice into one flag that the caller reads after the close. Each show picks the first panel from
 * the argument and from whether a rewarded video is ready. While the continue panel is up, the
 * update polls the countdown and swaps to the retry panel once it has finished. The continue
 * button starts a video whose callbacks meet in the claim, and the flag for a video on its way
 * decides whether that claim still counts.
 */
#include "game/gui/run/death_screen.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/core/dependencies/locator.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gui/run/countdown_timer_widget.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <string>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kPanelFadeSeconds = 0.1f;

// Sets alpha as well as activity, because a swap leaves the continue panel at alpha 0 and a later
// show must bring it back to 1.
void ShowPanel(CanvasGroup& panel, bool shown) {
    panel.SetAlpha(shown ? 1 : 0);
    panel.GetGameObject()->SetActive(shown);
}

Tween FadePanel(const Ref<CanvasGroup>& panel, float alpha) {
    return Tweens::Property(panel, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, kPanelFadeSeconds)
        .SetEase(Ease::OutExpo);
}

} // namespace

void DeathScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_RetryPanel", m_RetryPanel);
    fields.Add("m_ContinuePanel", m_ContinuePanel);
    fields.Add("m_Timer", m_Timer);
    fields.Add("m_ContinueButton", m_ContinueButton);
    fields.Add("m_RetryButton", m_RetryButton);
    fields.Add("m_AudioRevie", m_AudioRevie);
}

void DeathScreen::Initialize(Ref<IContext> context) {
    m_AdsService = context->Locator()->Get<Ads::IAdsService>();
    UIExtensions::AddClearListener(m_ContinueButton, {this, &DeathScreen::ContinueButtonClick});
    UIExtensions::AddClearListener(m_RetryButton, {this, &DeathScreen::RetryButtonClick});
}

Task<> DeathScreen::OnSetupBeforeShow(bool continueEnabled) {
    m_Continue = false;
    m_IsVideoOnItsWay = false;
    const std::string& placement = SettingsManager::GeneralSettings()->AdPlacementRevive;
    // The ad service is asked only if the caller allows a continue; either refusal leads straight
    // to the retry panel.
    SetupScreens(continueEnabled && m_AdsService->IsRewardedVideoReady(placement));
    return {};
}

void DeathScreen::OnUpdate(float /*time*/, bool isTopScreen) {
    // The continue panel stays active during its own fade out, so without the tween check the
    // frames of that fade would each start another swap.
    if (isTopScreen && m_Timer->Finished() && m_ContinuePanel->GetGameObject()->IsActiveSelf() && !m_Tween)
        SwapPanels();
}

// A hide that keeps the screen on the stack leaves the flag alone, so its video can still pay.
void DeathScreen::OnBeforeHide(bool stayOnStack, bool /*isOnTop*/) {
    if (!stayOnStack)
        m_IsVideoOnItsWay = false;
}

void DeathScreen::SetupScreens(bool continueEnabled) {
    ShowPanel(*m_RetryPanel, !continueEnabled);
    ShowPanel(*m_ContinuePanel, continueEnabled);
}

void DeathScreen::SwapPanels() {
    // Runs between the two fades, so the panels are never active together. Alpha goes to 0 before
    // the activation, or the retry panel could flash up in full.
    const auto swap = [this] {
        m_ContinuePanel->GetGameObject()->SetActive(false);
        m_RetryPanel->SetAlpha(0);
        m_RetryPanel->GetGameObject()->SetActive(true);
    };
    m_Tween = Sequence(this)
                  .Append(FadePanel(m_ContinuePanel, 0))
                  .AppendCallback({this, swap})
                  .Append(FadePanel(m_RetryPanel, 1));
}

void DeathScreen::ContinueButtonClick() {
    // Sets the flag and tests its old value in one step, so a second press cannot request a second
    // video.
    if (std::exchange(m_IsVideoOnItsWay, true))
        return;
    // A video that fails is not the player's fault, so it counts as watched.
    const auto settings = SettingsManager::GeneralSettings();
    const Action claim{this, &DeathScreen::ClaimReward};
    const Action closed{this, [this] { m_IsVideoOnItsWay = false; }};
    m_AdsService->ShowRewarded(settings->AdPlacementRevive, settings->AdDefaultCategory, claim, claim, closed);
}

void DeathScreen::RetryButtonClick() {
    m_Continue = false;
    CloseScreen();
}

void DeathScreen::ClaimReward() {
    // Taking the flag down here lets one press pay once at most, even if both claim callbacks
    // arrive.
    if (!std::exchange(m_IsVideoOnItsWay, false))
        return;
    m_Continue = true;
    m_AudioRevie.PlayOnMainController();
    CloseScreen();
}

} // namespace Orvalis::Game::Gui
