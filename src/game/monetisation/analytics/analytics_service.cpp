/*
 * Turns messages about the player's progress into user properties on the analytics backend, and
 * holds what the main scene's events share: a GUID per group and the bought upgrade tiers.
 * Initialize looks up the services, subscribes the handlers and only then starts the events
 * through the base class; DeInitialize stops the events first. A property is sent when its message
 * arrives, so Initialize itself sends no starting values.
 */
#include "game/monetisation/analytics/analytics_service.h"

#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/user/user.h"

using namespace Engine;
using namespace Framework::Core;
using Quenwick::User::DataModules::UserUpdateTier;

namespace Orvalis::Game::Analytics {
namespace {

int BoughtTier(const UserUpdateTier& track) {
    // Leaves temporary tiers out, so that a passing boost is not reported as bought progress.
    return track.GetCurrentTierIndex(/*includingTempAddition=*/false);
}

} // namespace

void AnalyticsService::Initialize(Ref<IContext> context) {
    m_BackendService = context->Locator()->Get<IAnalyticsBackendService>();
    m_User = context->Locator()->Get<Quenwick::User::User>();
    Messages::Subscribe(ChannelId::CURRENCY_CHANGED, {this, &AnalyticsService::OnCurrencyChanged});
    Messages::Subscribe(ChannelId::LEVEL_CHANGED, {this, &AnalyticsService::OnLevelChanged});
    Messages::Subscribe(ChannelId::UNLOCKED_NEW_SKIN, {this, &AnalyticsService::OnSkinUnlocked});
    Messages::Subscribe(ChannelId::ACTIVE_SKIN_CHANGED, {this, &AnalyticsService::OnActiveSkinChanged});
    Messages::Subscribe(ChannelId::UPGRADE_BOUGHT, {this, &AnalyticsService::OnUpgradeBought});
    // Comes after the lookup, because the base asks GetAnalyticsBackendService for
    // m_BackendService and passes it to each event.
    AnalyticsServiceBase::Initialize(context);
}

void AnalyticsService::DeInitialize() {
    AnalyticsServiceBase::DeInitialize();
    // Each pair of channel and method has to match one in Initialize, or that handler stays
    // subscribed.
    Messages::Unsubscribe(ChannelId::CURRENCY_CHANGED, {this, &AnalyticsService::OnCurrencyChanged});
    Messages::Unsubscribe(ChannelId::LEVEL_CHANGED, {this, &AnalyticsService::OnLevelChanged});
    Messages::Unsubscribe(ChannelId::UNLOCKED_NEW_SKIN, {this, &AnalyticsService::OnSkinUnlocked});
    Messages::Unsubscribe(ChannelId::ACTIVE_SKIN_CHANGED, {this, &AnalyticsService::OnActiveSkinChanged});
    Messages::Unsubscribe(ChannelId::UPGRADE_BOUGHT, {this, &AnalyticsService::OnUpgradeBought});
}

void AnalyticsService::GenerateEventGuid(EventGuidGroup group) {
    // Replaces the old GUID, so events that read it from here on no longer match earlier ones.
    m_EventsUid[group] = Guid::NewGuid().ToString();
}

std::string AnalyticsService::GetEventGuid(EventGuidGroup group) {
    // Makes sure that an entry exists, so the lookup below cannot throw even if no GUID was drawn
    // before.
    if (!m_EventsUid.contains(group))
        GenerateEventGuid(group);
    return m_EventsUid.at(group);
}

ParameterTable AnalyticsService::GetGeneralEventParameters() const {
    const auto data = m_User->Data()->CommonData;
    // The tiers are int and so are stored as 32-bit integers, which the Firebase backend sends as
    // text.
    return {
        {"upgrade_level_kick", BoughtTier(*data->KickForceTier())},
        {"upgrade_level_multiplier", BoughtTier(*data->MaxMultiplierTier())},
        {"upgrade_level_run_speed", BoughtTier(*data->RunSpeedTier())},
    };
}

void AnalyticsService::OnCurrencyChanged() {
    SetProperty("a_currency_gold", std::to_string(m_User->Data()->CommonData->Coins()));
}

void AnalyticsService::OnLevelChanged(int level) {
    SetProperty("level_id", std::to_string(level));
}

void AnalyticsService::OnSkinUnlocked() {
    SetProperty("unlocked_skin_count", std::to_string(m_User->Data()->CommonData->UnlockedCharacters().size()));
}

void AnalyticsService::OnActiveSkinChanged(const ::Settings::PlayerCharacterSettingsID& skin) {
    // A character that cannot be found has been logged as missing, and has no name to send.
    if (const auto settings = skin.GetSettings())
        SetProperty("active_skin", settings->Name);
}

void AnalyticsService::OnUpgradeBought(const UserUpdateTier& track) {
    // Completes the property name from the track's settings: a track named "kick" reports as
    // "upgrade_level_kick".
    SetProperty("upgrade_level_" + track.GetTierSettings().Name, std::to_string(BoughtTier(track)));
}

void AnalyticsService::SetProperty(const std::string& name, const std::string& value) const {
    m_BackendService->AnalyticsBackend()->SetUserProperties(name, value);
}

} // namespace Orvalis::Game::Analytics
