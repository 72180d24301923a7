#pragma once

#include "game/monetisation/analytics/analytics_service_base.h"

#include <map>
#include <string>

namespace Quenwick::User {
class User;
namespace DataModules {
class UserUpdateTier;
}
} // namespace Quenwick::User

namespace Settings {
class PlayerCharacterSettingsID;
}

namespace Orvalis::Game::Analytics {

/// The main scene's analytics: its events, what they share, and the user properties that follow the player's progress.
class AnalyticsService final : public AnalyticsServiceBase {
public:
    /// Events of a group carry the same GUID until a new one is generated.
    enum class EventGuidGroup { Level };

    using AnalyticsServiceBase::AnalyticsServiceBase;

    Engine::Ref<IAnalyticsBackendService> GetAnalyticsBackendService() const override { return m_BackendService; }

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    void GenerateEventGuid(EventGuidGroup group);
    /// Generates one if the group has none yet.
    std::string GetEventGuid(EventGuidGroup group);
    /// The tiers that the player has bought, without the temporary ones.
    ParameterTable GetGeneralEventParameters() const;

private:
    void OnCurrencyChanged();
    void OnLevelChanged(int level);
    void OnSkinUnlocked();
    void OnActiveSkinChanged(const ::Settings::PlayerCharacterSettingsID& skin);
    void OnUpgradeBought(const Quenwick::User::DataModules::UserUpdateTier& track);
    void SetProperty(const std::string& name, const std::string& value) const;

    Engine::Ref<IAnalyticsBackendService> m_BackendService;
    Engine::Ref<Quenwick::User::User> m_User;
    std::map<EventGuidGroup, std::string> m_EventsUid;
};

} // namespace Orvalis::Game::Analytics
