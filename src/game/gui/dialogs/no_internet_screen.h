#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/gui/sliding_screen.h"

namespace Gui::Screens {

/// Only tells the news. Whoever shows it finds out, once it has closed, whether the internet is back.
class NoInternetScreen final : public SlidingScreenView<NoInternetScreen>, public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override {}
};

} // namespace Gui::Screens
