#pragma once

#include "signal.h"

#include <string_view>

namespace Synth {

/// A cartoon throat: buzzing vocal folds behind the resonances of a mouth.
struct Voice {
    double Pitch = 140;  ///< In hertz.
    double Size = 1;     ///< Of the mouth; a child's is about 0.8.
    double Breath = 0.1; ///< The share of air in the tone.
    double Growl = 0;    ///< 0 is clean, 1 a rasp.
    double Metal = 0;    ///< Ring modulation, which turns the speaker into a machine.

    /// Glides through the letters of `sounds`, which all last equally long: the vowels a, e, i, o, u and ^ (as in
    /// "cut"), the consonants w, y, r, l, m, h and f, and a space for a closed mouth. `melody` multiplies the pitch.
    Signal Say(std::string_view sounds, double seconds, const Contour& melody) const;
};

} // namespace Synth
