/*
 * Registers four types with the engine's type registry in a single call. A further type needs its
 * header included here and its name in the template list.
 */
#include "framework/screens/screen_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/screens/close_button_widget.h"
#include "framework/screens/holder/input_blocker.h"
#include "framework/screens/holder/screen_loading_overlay.h"
#include "framework/screens/text_helper.h"

namespace Orvalis::Framework::Screens {

void RegisterScreenTypes() {
    Engine::RegisterTypes<CloseButtonWidget, InputBlocker, ScreenLoadingOverlay, TextHelper>();
}

} // namespace Orvalis::Framework::Screens
