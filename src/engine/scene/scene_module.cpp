/*
 * Connects the scene code to the engine: registers both transform types, gives Assets its template
 * reader and adds the frame steps.
 */
#include "engine/assets/assets.h"
#include "engine/modules.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template_reader.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallScene() {
    RegisterTypes<Transform, RectTransform>();
    Assets::SetTemplateReader(&ReadTemplate);
    Lifecycle::AddFrameSteps();
}

} // namespace Engine
