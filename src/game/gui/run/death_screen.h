#pragma once

#include "engine/tween/tween.h"
#include "framework/audio/audio_action_settings_id.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Engine {
class Button;
}

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Orvalis::Game::Gui {

namespace Widget {
class CountdownTimerWidget;
}

/// Offers to continue the run for a rewarded video while its countdown lasts, and after that only to try again. The
/// argument says whether a continue may be offered at all.
class DeathScreen final : public Framework::Screens::ScreenView<DeathScreen, bool>,
                          public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// The result, once the screen has hidden.
    bool Continue() const { return m_Continue; }
    void SetContinue(bool value) { m_Continue = value; }

private:
    Engine::Task<> OnSetupBeforeShow(bool continueEnabled) override;
    void OnUpdate(float time, bool isTopScreen) override;
    /// A close, by whatever way, ends the wait for the video: one that comes after it pays nothing.
    void OnBeforeHide(bool stayOnStack, bool isOnTop) override;
    void OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) override { m_Tween.Complete(); }

    void SetupScreens(bool continueEnabled);
    void SwapPanels();
    void ContinueButtonClick();
    void RetryButtonClick();
    void ClaimReward();

    Engine::Ref<Engine::CanvasGroup> m_RetryPanel;
    Engine::Ref<Engine::CanvasGroup> m_ContinuePanel;
    Engine::Ref<Widget::CountdownTimerWidget> m_Timer;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::Button> m_RetryButton;
    Music::AudioActionSettingsId m_AudioRevie;

    Engine::Ref<Ads::IAdsService> m_AdsService;
    Engine::Tween m_Tween;
    bool m_Continue = false;
    /// From a press of the continue button until its video has paid or closed, or the screen has closed. Presses
    /// meanwhile are ignored, and only a video on its way pays.
    bool m_IsVideoOnItsWay = false;
};

} // namespace Orvalis::Game::Gui
