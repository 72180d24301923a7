#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"
#include "framework/screens/text_helper.h"
#include "game/gameplay/run/run_statistics.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Gui::Widgets {
class RewardMeterWidget;
}

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Orvalis::Game::Gui {

/// Shows the coins won, and offers to multiply them by the reward meter for a rewarded video. It pays nothing itself:
/// the caller pays `PlatformReward` when the run is won, and reads `FinalCoins` and `CoinsMultiplier` once the screen
/// has hidden, however it was closed.
class WinScreen final : public Framework::Screens::ScreenView<WinScreen, Gameplay::RunStatistics>,
                        public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override { m_Tween.Complete(); }

    /// The coins that a won run earns without a video: the collected ones times the platform's multiplier.
    static int PlatformReward(const Gameplay::RunStatistics& stats);

    /// With every multiplier applied.
    int FinalCoins() const { return m_FinalCoins; }
    void SetFinalCoins(int coins) { m_FinalCoins = coins; }
    /// The meter's; 1 without a video.
    float CoinsMultiplier() const { return m_CoinsMultiplier; }
    void SetCoinsMultiplier(float multiplier) { m_CoinsMultiplier = multiplier; }

private:
    Engine::Task<> OnSetupBeforeShow(Gameplay::RunStatistics stats) override;
    Engine::Task<> OnFadeIn() override;
    /// A close, by whatever way, ends the wait for the video: one that comes after it pays nothing.
    void OnBeforeHide(bool stayOnStack, bool isOnTop) override;
    void LateUpdate() override;

    void CloseButtonClick();
    void RewardedButtonClick();
    void ClaimReward();

    Engine::Ref<::Gui::Widgets::RewardMeterWidget> m_RewardMeter;
    Engine::Ref<Engine::Button> m_RewardedButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    /// Takes the place of the three above when there is no video.
    Engine::Ref<Engine::Button> m_CloseButtonOffline;
    Engine::Ref<Engine::RectTransform> m_TopPanel;
    Engine::Ref<Engine::RectTransform> m_BottomPanel;
    Engine::Ref<Framework::Screens::TextHelper> m_CloseTextValue;
    Engine::Ref<Framework::Screens::TextHelper> m_RewardTextValue;
    Engine::Ref<Framework::Screens::TextHelper> m_RewardTextMultiply;
    Music::AudioActionSettingsId m_AudioClaimSmall;
    Music::AudioActionSettingsId m_AudioClaimBig;

    Engine::Ref<Ads::IAdsService> m_AdsService;
    Engine::Tween m_Tween;
    int m_FinalCoins = 0;
    float m_CoinsMultiplier = 1;
    /// From a press of the rewarded button until its video has paid or closed, or the screen has closed. Presses
    /// meanwhile are ignored, and only a video on its way pays.
    bool m_IsVideoOnItsWay = false;
};

} // namespace Orvalis::Game::Gui
