#pragma once

#include <string_view>

namespace Bench {

/// What only a process of its own can show: the time from its start to a usable menu, its peak memory, and the
/// processor time that its menu takes while it is left alone in a window.
void AddProcessBenchmarks();
/// Plays the part of such a process if `option` names one, and says whether it did.
bool ActAsChild(std::string_view option);

} // namespace Bench
