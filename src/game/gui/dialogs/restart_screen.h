#pragma once

#include "framework/screens/screen.h"

namespace Gui::Screens {

class RestartScreen final : public Framework::Screens::ScreenView<RestartScreen> {
public:
    /// Whoever showed the screen does the restarting once it has hidden.
    void RestartGame() { CloseScreen(); }
};

} // namespace Gui::Screens
