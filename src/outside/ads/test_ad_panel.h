#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Outside {

/// A stand-in's full-screen ad. It covers the game, which is paused until the panel has closed: by its button, by
/// Escape or, for a video, by playing to its end.
class TestAdPanel final : public Engine::Component {
public:
    /// Shows a copy of the template. `onClosed` is told whether a video was watched to its end.
    static Engine::Ref<TestAdPanel> Open(const std::string& templatePath, Engine::Delegate<bool> onClosed);

    void Fields(Engine::FieldList& fields) override;

    bool IsVideo() const { return m_VideoSeconds > 0; }
    const Engine::Ref<Engine::Button>& CloseButton() const { return m_CloseButton; }

private:
    void OnCoveredFrame();
    void ShowProgress(double secondsPlayed);
    void Close(bool watched);

    Engine::Ref<Engine::Button> m_CloseButton;
    /// 0 for a still ad, which needs neither of the two below.
    float m_VideoSeconds = 0;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_SecondsLeft;

    Engine::Delegate<bool> m_OnClosed;
    double m_OpenedAt = 0;
};

} // namespace Outside
