#pragma once

#include "framework/screens/screen.h"

namespace Gui::Screens {

class RestartScreen final : public Framework::Screens::ScreenView<RestartScreen> {
public:
    /// Only closes the screen.
    void RestartGame() { CloseScreen(); }
};

} // namespace Gui::Screens
