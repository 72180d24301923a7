#include "framework/framework_types.h"

namespace Orvalis::Framework {

void RegisterFrameworkTypes() {
}

} // namespace Orvalis::Framework
