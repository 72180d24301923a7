#include "framework/framework_types.h"

#include "framework/core/core_types.h"

namespace Orvalis::Framework {

void RegisterFrameworkTypes() {
    Core::RegisterCoreTypes();
}

} // namespace Orvalis::Framework
