#pragma once

#include "signal.h"

/// The noises that the effects are layered from. Each peaks at about 1; `take` picks one of many variations.
namespace Synth {

/// A hand on a cheek: a crack, the ring of the palm and a little body.
Signal Smack(unsigned take);
/// A dull blow that falls to `hertz`.
Signal Thump(double hertz, double seconds);
/// Something passing through the air.
Signal Whoosh(const Contour& hertz, double seconds, unsigned take = 0);
Signal Blast(double seconds, unsigned take = 0);
/// Struck metal.
Signal Clang(double hertz, double seconds);
/// Struck wood.
Signal Knock(double hertz);
Signal Boing(double hertz, double seconds);
Signal Splash(unsigned take);
Signal Zap(double hertz, double seconds);
/// Pieces of stone that fall and settle.
Signal Rubble(double seconds, unsigned take);
/// A shower of small bells, on notes that suit both songs.
Signal Coins(int count, double seconds, unsigned take = 0);

} // namespace Synth
