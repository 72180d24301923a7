#include "game/shell/services/dynamic_fps_service.h"

#include "engine/core/time.h"
#include "engine/platform/display.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Game::Service {

namespace {

constexpr int kFullFps = 120;
constexpr int kReducedFps = 30;
constexpr float kLowestAverageFps = 46;
constexpr float kSmoothingSeconds = 90;
/// So high that a slow start cannot bring the average down.
constexpr float kInitialAverageFps = kFullFps * kSmoothingSeconds;
constexpr float kLongestFrame = 1;
constexpr int kSkippedFrames = 2;

} // namespace

void DynamicFpsService::Initialize(Ref<Framework::Core::IContext>) {
    m_GameInitialized = false;
    m_AvgFps = kInitialAverageFps;
    m_FrameCounterAfterInterrupt = 0;
    SetFps(kFullFps);
}

void DynamicFpsService::OnUpdate() {
    if (!CanRun())
        return;

    // dt * (1 / dt - average), multiplied out so that a frame of no length does no harm.
    const float frameTime = std::min(Time::UnscaledDelta(), kLongestFrame);
    m_AvgFps += (1 - frameTime * m_AvgFps) / kSmoothingSeconds;
    if (m_AvgFps < kLowestAverageFps)
        SetFps(kReducedFps);
}

void DynamicFpsService::ApplicationFocus(bool hasFocus) {
    m_HasFocus = hasFocus;
    m_FrameCounterAfterInterrupt = 0;
}

void DynamicFpsService::SetFps(int targetFps) {
    Display::SetVSyncCount(0);
    Time::SetTargetFrameRate(targetFps);
}

bool DynamicFpsService::CanRun() {
    return m_GameInitialized && m_HasFocus && ++m_FrameCounterAfterInterrupt > kSkippedFrames;
}

} // namespace Orvalis::Game::Service
