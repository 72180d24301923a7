#pragma once

namespace Bench {

/// Launches on data folders that hold one file of an absurd size: how long the game takes to reach its menu.
void AddDataBenchmarks();

} // namespace Bench
