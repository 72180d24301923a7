#include "engine/text/text_module.h"

#include "engine/serialization/type_registry.h"
#include "engine/text/debug_overlay.h"
#include "engine/text/text_mesh.h"

namespace Engine {

void InstallText() {
    RegisterTypes<Font, TextMesh>();
    InstallDebugOverlay();
}

} // namespace Engine
