#pragma once

#include "signal.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace Synth {

/// Plays one note. Struck instruments ring out however briefly the note is held.
using Instrument = std::function<Signal(double hertz, double seconds)>;

Signal Bell(double hertz, double seconds);
Signal Marimba(double hertz, double seconds);
Signal Ukulele(double hertz, double seconds);
Signal Whistle(double hertz, double seconds);
Signal Brass(double hertz, double seconds);
Signal Lead(double hertz, double seconds);
Signal Blip(double hertz, double seconds);
Signal Pad(double hertz, double seconds);
Signal RoundBass(double hertz, double seconds);
Signal PunchyBass(double hertz, double seconds);

Signal KickDrum();
Signal Clap();
Signal Snap();
Signal HiHat(double seconds);
Signal Shaker();
Signal Cymbal();

/// How long the steps of a score last.
struct Pace {
    double StepSeconds = 0.1;
    double Swing = 0; ///< The share of a step by which every second step comes late.

    double TimeOf(std::size_t step) const;
};

/// Plays a score of one word a step: a note ("C5"), a chord ("C5+E5"), "-" to hold on, or "." for a rest.
/// Bar lines ("|") are for the reader.
Signal Play(const Instrument& instrument, std::string_view score, Pace pace);

/// Plays a rhythm of one letter a step: "X" is a hit, "x" a soft one and "." a rest.
Signal Drum(const Signal& hit, std::string_view rhythm, Pace pace);

} // namespace Synth
