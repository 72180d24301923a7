#pragma once

namespace Orvalis::Framework::Core {

namespace Helpers {

struct DateTimeHelper {};
struct ReflectionHelper {};

void RegisterHelperTypes();

} // namespace Helpers

namespace Encryption {
struct Crypto {};
} // namespace Encryption

} // namespace Orvalis::Framework::Core
