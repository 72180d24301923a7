/*
 * Shows one upgrade track and sells its next tier. RefreshWidget chooses between gold and a video,
 * keeps the choice in m_IsAdBlocked and redraws the card, while RefreshAvailability redoes only
 * the button and the greying from that stored choice whenever the currency changes. A press goes
 * straight to UpdateTier if gold is due, or by way of ClaimVideo if a video is. UpdateTier then
 * publishes the purchase, saves, celebrates and refreshes the card for the tier after it.
 */
#include "game/gui/upgrades/update_tier_widget.h"

#include "engine/animation/clip_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/dependencies/locator.h"
#include "framework/core/extensions/ui_extensions.h"
#include "framework/visuals/materials/dynamic_material.h"
#include "game/channel_id.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kGrey = -1;

void SetActive(const std::vector<Ref<GameObject>>& group, bool active) {
    for (const Ref<GameObject>& object : group)
        object->SetActive(active);
}

} // namespace

void UpdateTierWidget::Fields(FieldList& fields) {
    fields.Add("m_UpdateButton", m_UpdateButton);
    fields.Add("m_Level", m_Level);
    fields.Add("m_Price", m_Price);
    fields.Add("m_VisibleWhenUpdateAvailable", m_VisibleWhenUpdateAvailable);
    fields.Add("m_VisibleWhenAdUpdateAvailable", m_VisibleWhenAdUpdateAvailable);
    fields.Add("m_VisibleWhenFullyUpdated", m_VisibleWhenFullyUpdated);
    fields.Add("m_BuySound", m_BuySound);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_Particles", m_Particles);
    fields.Add("m_GreyWhenUnavailable", m_GreyWhenUnavailable);
}

void UpdateTierWidget::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_AdService = context->Locator()->Get<Ads::IAdsService>();
    UIExtensions::AddClearListener(m_UpdateButton, {this, &UpdateTierWidget::OnUpdateClicked});
    Messages::Subscribe(ChannelId::CURRENCY_CHANGED, {this, &UpdateTierWidget::RefreshAvailability});
}

void UpdateTierWidget::DeInitialize() {
    // Names the same object and method as the subscription in Initialize, so that currency
    // messages stop reaching this widget.
    Messages::Unsubscribe(ChannelId::CURRENCY_CHANGED, {this, &UpdateTierWidget::RefreshAvailability});
}

Quenwick::User::DataModules::CommonUserData& UpdateTierWidget::CommonData() const {
    return *m_User->Data()->CommonData;
}

void UpdateTierWidget::RefreshWidget() {
    const Track& track = *UserUpdateTier();
    // Both have to hold. A track under the ad lock with no video ready is offered for gold.
    m_IsAdBlocked = CommonData().IsTierAdBlocked(track) &&
                    m_AdService->IsRewardedVideoReady(SettingsManager::GeneralSettings()->AdPlacementUpgrade);
    // Has to follow the line above, because it reads m_IsAdBlocked to know whether the tier must
    // be paid for.
    RefreshAvailability();

    const bool isFull = track.IsFullyUpdated();
    // Tier indices count from 0 and levels from 1, so index 0 is shown as 1. At the largest
    // integer the sum stays there and does not overflow.
    m_Level->SetNumber(SaturatingAdd(track.GetCurrentTierIndex(/*includingTempAddition=*/false), 1));
    // A full track has no next tier to ask for a cost, so the price text is left alone.
    if (!isFull)
        m_Price->SetNumber(track.GetNextTier().Cost);
    // The three conditions exclude each other and one of them is always true: a full track shows
    // the last group, whatever the ad lock says.
    SetActive(m_VisibleWhenUpdateAvailable, !isFull && !m_IsAdBlocked);
    SetActive(m_VisibleWhenAdUpdateAvailable, !isFull && m_IsAdBlocked);
    SetActive(m_VisibleWhenFullyUpdated, isFull);
}

void UpdateTierWidget::RefreshAvailability() {
    const bool isAvailable = UserUpdateTier()->IsNextTierAvailable(/*payForTier=*/!m_IsAdBlocked);
    m_UpdateButton->SetInteractable(isAvailable);
    for (const auto& picture : m_GreyWhenUnavailable)
        picture->SetSaturation(isAvailable ? 0 : kGrey, /*offset=*/false);
}

void UpdateTierWidget::OnUpdateClicked() {
    if (!m_IsAdBlocked) {
        UpdateTier(/*payForTier=*/true);
        return;
    }
    // Sets the flag and tests its old value in one step. The first press finds false and goes on,
    // and the next finds true and stops here.
    if (std::exchange(m_IsVideoOnItsWay, true))
        return;
    // A video that fails is not the player's fault, so it counts as watched.
    const auto settings = SettingsManager::GeneralSettings();
    const Action claim{this, &UpdateTierWidget::ClaimVideo};
    // Closing clears the flag without granting a tier. ClaimVideo clears it too, so it does not
    // matter which of them comes first.
    const Action closed{this, [this] { m_IsVideoOnItsWay = false; }};
    m_AdService->ShowRewarded(settings->AdPlacementUpgrade, settings->AdDefaultCategory, claim, claim, closed);
}

void UpdateTierWidget::ClaimVideo() {
    m_IsVideoOnItsWay = false;
    UpdateTier(/*payForTier=*/false);
}

void UpdateTierWidget::UpdateTier(bool payForTier) {
    const Ref<Track> track = UserUpdateTier();
    // A refused purchase ends here, with no message, save or effects.
    if (!track->BuyNextTier(payForTier))
        return;
    Messages::Publish(ChannelId::UPGRADE_BOUGHT, *track);
    m_User->SaveOrLog();
    Celebrate();
    RefreshWidget();
}

void UpdateTierWidget::Celebrate() {
    m_BuySound.PlayOnMainController();
    // Finishing a punch that is still running brings the scale back to where it began. Otherwise a
    // quick second purchase would start from a scale in mid-punch, and the card could end up at
    // the wrong size.
    m_PingTween.Complete();
    m_PingTween = Tweens::PunchScale(GetTransform(), Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    // The clip and the particles are stopped before they are played, so a purchase during the
    // effects starts them over.
    if (m_Animation->IsPlaying())
        m_Animation->Stop();
    m_Animation->Play();
    m_Particles->Stop();
    m_Particles->Play();
}

} // namespace Orvalis::Game::Gui
