/*
 * Registers the tutorial settings and the overlay components with the engine's type registry.
 * TutorialStepSettings is abstract and is not in the list.
 */
#include "framework/tutorials/tutorial_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/tutorials/overlay/tutorial_graphic_overlay.h"
#include "framework/tutorials/tutorial_settings.h"

namespace Orvalis::Framework::Tutorials {

using namespace GraphicOverlay;

void RegisterTutorialTypes() {
    Engine::RegisterTypes<Settings::TutorialSettings, Settings::TutorialSettingsCollection>();
    Engine::RegisterTypes<FocusedRectView, TutorialClickGuide, TutorialGraphicOverlay, TutorialHint,
                          TutorialNavigation>();
}

} // namespace Orvalis::Framework::Tutorials
