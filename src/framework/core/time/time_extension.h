#pragma once

#include "engine/runtime/date_time.h"

#include <string>

namespace Packages::Quenwick::Core::TimeExtension {

/// "2d : 3h : 4m : 5s", without the parts that are 0; "0s" for less than a second.
std::string ToReadableString(Engine::TimeSpan span);

} // namespace Packages::Quenwick::Core::TimeExtension
