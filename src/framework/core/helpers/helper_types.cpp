/*
 * Makes the grid component and the web probe settings known to the engine's type registry in one
 * call.
 */
#include "framework/core/helpers/helper_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/core/helpers/align_helper.h"
#include "framework/core/helpers/web_helper.h"

namespace Orvalis::Framework::Core::Helpers {

void RegisterHelperTypes() {
    Engine::RegisterTypes<AlignHelper, WebProbeSettings>();
}

} // namespace Orvalis::Framework::Core::Helpers
