/*
 * Draws the time service's current time as a debug label on each update, and draws nothing until
 * SetTimer has supplied a service.
 */
#include "game/shell/debug/timer_debug_widget.h"

#include <string>

using namespace Engine;

namespace Orvalis::Game::Service {
namespace {

constexpr float kIndent = 220;
const Vector2 kSize{250, 40};

} // namespace

void TimerDebugWidget::Update() {
    if (!m_ITimeService)
        return;
    const std::string text = "Time: " + m_ITimeService->Now().ToString();
    DebugOverlay::Label({.Text = text, .Size = kSize, .Indent = kIndent, .Style = m_NotificationStyle});
}

} // namespace Orvalis::Game::Service
