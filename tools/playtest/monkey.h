#pragma once

namespace Playtest {

class Driver;

/// Taps, drags, types and minimises at random for that many frames. It answers the question whether to quit only with
/// Escape, and ends with everything released.
void RunMonkey(Driver& driver, int frames);

} // namespace Playtest
