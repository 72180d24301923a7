/*
 * Makes `TermTable` known to the type registry.
 */
#include "engine/modules.h"
#include "engine/platform/term_table.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallPlatform() {
    RegisterTypes<TermTable>();
}

} // namespace Engine
