#pragma once

#include "game/gui/sliding_screen.h"

namespace Gui::Screens {

/// Slides as a whole. Its tiles are part of its template.
class ShopScreen final : public SlidingScreenView<ShopScreen> {
private:
    void Awake() override { SlideWholeScreen(); }
};

} // namespace Gui::Screens
