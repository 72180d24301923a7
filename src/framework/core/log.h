/*
 * Holds one compile-time switch, set to true, as a constant.
 */
#pragma once

namespace Orvalis::Framework::Core {

struct Log {
    static constexpr bool ENABLED = true;
};

} // namespace Orvalis::Framework::Core
