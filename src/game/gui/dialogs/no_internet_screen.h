#pragma once

#include "game/gui/sliding_screen.h"

namespace Gui::Screens {

class NoInternetScreen final : public SlidingScreenView<NoInternetScreen> {};

} // namespace Gui::Screens
