#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"

namespace Engine {
class Image;
}

namespace Orvalis::Game::Gui::Widget {

/// A disk that empties around a number of seconds, and blinks towards the end. Every show starts it anew.
class CountdownTimerWidget final : public Framework::Screens::ScreenWidget {
public:
    void Fields(Engine::FieldList& fields) override;
    /// Refuses a duration that is not above 0: the disk shows the share of it that is left.
    void OnAfterDeserialize() override;

    /// Whether the countdown runs.
    bool StartTimer() const { return m_UpdateCountdown; }
    void SetStartTimer(bool runs) { m_UpdateCountdown = runs; }
    bool Finished() const { return m_Finished; }
    void SetFinished(bool finished) { m_Finished = finished; }

    void ResetTimer();
    void KillTweens();

private:
    void OnShow(bool /*isOnTop*/) override { ResetTimer(); }
    void OnDisable() override { KillTweens(); }
    void Update() override;
    void AnimateNumber(float number);
    void StartBlinking();

    bool m_AutoStart = false;
    Engine::Color m_BaseColor = Engine::kWhite;
    Engine::Color m_WarningColor = Engine::kWhite;
    float m_Duration = 0;
    /// The seconds left at which the disk starts to blink.
    float m_WarningZone = 0;
    /// The ease with which the number shrinks and grows back at each change.
    Engine::Ease m_WarningEffect = Engine::Ease::Linear;
    Engine::Ref<Engine::Image> m_TimerDisk;
    Engine::Ref<Framework::Screens::TextHelper> m_CountdownText;
    Engine::Ref<Engine::Transform> m_TextTransform;
    Music::AudioActionSettingsId m_TickSound;

    bool m_UpdateCountdown = false;
    bool m_WarningActive = false;
    bool m_Finished = false;
    float m_CurrentTime = 0;
    float m_ShownTime = 0;
    Engine::Tween m_Tween;
    Engine::Tween m_WarningTween;
};

} // namespace Orvalis::Game::Gui::Widget
