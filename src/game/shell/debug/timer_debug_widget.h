#pragma once

#include "engine/scene/component.h"
#include "engine/text/debug_overlay.h"
#include "framework/core/services/time_service.h"

#include <utility>

namespace Orvalis::Game::Service {

/// Shows a time service's local time at the top of the screen, beside the place of the time scale's label.
class TimerDebugWidget final : public Engine::Component {
public:
    void SetTimer(Engine::Ref<Framework::Core::ITimeService> timeService) { m_ITimeService = std::move(timeService); }

private:
    void Update() override;

    Engine::DebugLabelStyle m_NotificationStyle;
    Engine::Ref<Framework::Core::ITimeService> m_ITimeService;
};

} // namespace Orvalis::Game::Service
