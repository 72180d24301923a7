/*
 * A dialog with no state of its own: both lifecycle hooks are empty because it looks up no service
 * and adds no listener.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Gui::Screens {

class RestartScreen final : public Framework::Screens::ScreenView<RestartScreen>,
                            public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override {}

    /// Only closes the screen.
    void RestartGame() { CloseScreen(); }
};

} // namespace Gui::Screens
