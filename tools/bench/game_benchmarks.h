#pragma once

namespace Bench {

/// The shipped game, played by the pilot: frames, logic, building a level, and the stalls at first uses.
void AddGameBenchmarks();

} // namespace Bench
