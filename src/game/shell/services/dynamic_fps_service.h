#pragma once

#include "framework/core/dependencies/lifecycle.h"

namespace Orvalis::Game::Service {

/// Sets the frame rate at start-up, and carries a governor that lowers it for good once the measured rate stays low.
class DynamicFpsService final : public Engine::Object,
                                public Framework::Core::IInitializable<>,
                                public Framework::Core::IUpdateable,
                                public Framework::Core::IApplicationState,
                                public Framework::Core::IGameState {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnUpdate() override;
    void ApplicationPause(bool pause) override { ApplicationFocus(!pause); }
    void ApplicationFocus(bool hasFocus) override;

    /// Frames a second, smoothed over a minute and a half.
    float AvgFps() const { return m_AvgFps; }
    /// Also switches vertical sync off.
    void SetFps(int targetFps);
    /// Counts a frame, and says whether the governor may judge it: not the first two after an interruption.
    bool CanRun();

    /// The governor's switch. The game leaves it off.
    bool m_GameInitialized = false;

private:
    float m_AvgFps = 0;
    bool m_HasFocus = true;
    int m_FrameCounterAfterInterrupt = 0;
};

} // namespace Orvalis::Game::Service
