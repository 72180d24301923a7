#pragma once

namespace Orvalis::Framework::Core {

void RegisterCoreTypes();

} // namespace Orvalis::Framework::Core
