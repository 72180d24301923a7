#pragma once

#include "framework/screens/screen_widget.h"
#include "game/gui/widgets/progress_bar.h"

namespace Orvalis::Game::Gui::Widget {

/// The loading scene's bar.
class ProgressBarWidget final : public ::Gui::Widgets::ProgressBarComponent<Framework::Screens::ScreenWidget> {};

} // namespace Orvalis::Game::Gui::Widget

namespace Quenwick::Gui {

/// A bar that needs no screen. Templates know it as "AnimatedProgressBarWidget".
class ProgressBarWidget final : public ::Gui::Widgets::ProgressBarComponent<Engine::Component> {
public:
    /// Takes `time` seconds whatever the time scale. `onSetValue` hears each value after the bar has it.
    Engine::Task<> AnimateFill(float newValue, float time, Engine::Delegate<float> onSetValue = {});
};

} // namespace Quenwick::Gui
