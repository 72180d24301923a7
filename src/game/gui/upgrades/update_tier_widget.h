#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/data/modules/common_user_data.h"

#include <vector>

namespace Engine {
class Button;
class ClipAnimation;
class ParticleSystem;
} // namespace Engine

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Orvalis::Framework::Visuals::DynamicMaterial {
class DynamicMaterial;
}

namespace Orvalis::Game::Gui {

/// The card of one upgrade track. It sells the next tier for gold or, while the track is under the ad lock and a video
/// is ready, for that video. Which of the two is decided when it is shown and after its own purchases. While the next
/// tier is out of reach, the pictures of the card are drawn grey.
class UpdateTierWidget : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

protected:
    using Track = Quenwick::User::DataModules::UserUpdateTier;

    virtual Engine::Ref<Track> UserUpdateTier() const = 0;
    Quenwick::User::DataModules::CommonUserData& CommonData() const;

private:
    using Group = std::vector<Engine::Ref<Engine::GameObject>>;

    void OnShow(bool /*isOnTop*/) override { RefreshWidget(); }
    void OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) override { m_PingTween.Complete(); }

    void RefreshWidget();
    void RefreshAvailability();
    void OnUpdateClicked();
    void ClaimVideo();
    void UpdateTier(bool payForTier);
    void Celebrate();

    Engine::Ref<Engine::Button> m_UpdateButton;
    Engine::Ref<Framework::Screens::TextHelper> m_Level;
    Engine::Ref<Framework::Screens::TextHelper> m_Price;
    Group m_VisibleWhenUpdateAvailable;
    Group m_VisibleWhenAdUpdateAvailable;
    Group m_VisibleWhenFullyUpdated;
    Music::AudioActionSettingsId m_BuySound;
    Engine::Ref<Engine::ClipAnimation> m_Animation;
    Engine::Ref<Engine::ParticleSystem> m_Particles;
    std::vector<Engine::Ref<Framework::Visuals::DynamicMaterial::DynamicMaterial>> m_GreyWhenUnavailable;

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Ads::IAdsService> m_AdService;
    bool m_IsAdBlocked = false;
    /// From a press for a video until the video has paid or closed. Presses meanwhile are ignored.
    bool m_IsVideoOnItsWay = false;
    Engine::Tween m_PingTween;
};

class UpdateKickForceWidget final : public UpdateTierWidget {
    Engine::Ref<Track> UserUpdateTier() const override { return CommonData().KickForceTier(); }
};

class UpdateMaxMultiplierWidget final : public UpdateTierWidget {
    Engine::Ref<Track> UserUpdateTier() const override { return CommonData().MaxMultiplierTier(); }
};

class UpdateRunSpeedWidget final : public UpdateTierWidget {
    Engine::Ref<Track> UserUpdateTier() const override { return CommonData().RunSpeedTier(); }
};

} // namespace Orvalis::Game::Gui
