/*
 * Provides the instruments and the two small notations that play them. A pitched instrument turns
 * a frequency and a length into a Signal; the drums are ready-made hits. Play reads a score of
 * words and calls its instrument once for each note, while Drum places copies of one hit. Both
 * take their timing from Pace::TimeOf and mix into one growing signal, so notes may ring over
 * those that follow.
 */
#include "instruments.h"

#include <cmath>
#include <ranges>
#include <vector>

namespace Synth {
namespace {

// Leaves out overtones too high to be of use by returning an empty signal, which adds nothing to a
// sum. The top partial of a Bell on G7, at about 16.9 kHz, is dropped this way.
Signal Partial(double hertz, double seconds) {
    constexpr double kHighestUseful = 16000;
    return hertz < kHighestUseful ? Tone(Wave::Sine, hertz, seconds).Struck() : Signal();
}

/// Two saw waves a little out of tune with each other.
Signal Chorus(const Contour& hertz, double seconds, double detune) {
    // At 440 Hz a detune of 0.004 gives 438.24 and 441.76 Hz, which beat about 3.5 times a second.
    return (Tone(Wave::Saw, hertz * (1 - detune), seconds) + Tone(Wave::Saw, hertz * (1 + detune), seconds)) * 0.5;
}

// Skips bar lines and the empty words between double spaces, so neither counts as a step. The
// words are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (const auto part : std::views::split(text, separator)) {
        const std::string_view word(part.begin(), part.end());
        if (!word.empty() && word != "|")
            words.push_back(word);
    }
    return words;
}

} // namespace

Signal Bell(double hertz, double seconds) {
    // Even a length of 0 rings for 0.45 seconds, which suits bells that are struck and left alone.
    const double ring = 0.45 + 2 * seconds;
    return Partial(hertz, ring) + Partial(hertz * 2, ring * 0.6) * 0.3 + Partial(hertz * 3.01, ring * 0.35) * 0.18 +
           Partial(hertz * 5.4, ring * 0.12) * 0.15;
}

Signal Marimba(double hertz, double seconds) {
    const Signal mallet = Noise(0.02).BandPass(hertz * 3, 1.5).Struck();
    return Partial(hertz, 0.6 + seconds) + Partial(hertz * 4, 0.22) * 0.4 + Partial(hertz * 9.9, 0.05) * 0.12 +
           mallet * 0.4;
}

Signal Ukulele(double hertz, double seconds) {
    Signal string;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
        // The strengths follow a string plucked away from its middle. The ninth harmonic nearly
        // vanishes, since sin(6.3) is about 0.017, and the next ones return.
        const double pluckedOffCentre = std::sin(harmonic * 0.7) / harmonic;
        string.Add(Partial(hertz * harmonic, (0.4 + seconds) / std::sqrt(harmonic)) * pluckedOffCentre);
    }
    return string;
}

Signal Whistle(double hertz, double seconds) {
    const Contour pitch = Contour::Settling(hertz * 0.95, hertz, 0.02).Wobbling(5.5, 0.006);
    const Signal breath = Noise(seconds).BandPass(hertz * 2, 6) * 0.15;
    return (Tone(Wave::Triangle, pitch, seconds) + breath).Shaped({1, 0.9, 0.7}).Faded(0.025, 0.06);
}

Signal Brass(double hertz, double seconds) {
    const Contour pitch = Contour::Settling(hertz * 0.97, hertz, 0.015).Wobbling(5.5, 0.004);
    const Signal reed = Tone(Wave::Saw, pitch, seconds) + Tone(Wave::Saw, pitch * 1.004, seconds) * 0.5;
    // The filter opens from the note itself to five times its pitch, so each note starts dull and
    // then brightens as a blown horn does. The fade takes a quarter of the note, however short it
    // is.
    return reed.LowPass(Contour::Settling(hertz, hertz * 5, 0.03), 1.1).Shaped({1, 0.7}).Faded(0.01, seconds / 4);
}

Signal Lead(double hertz, double seconds) {
    const Contour pitch = Contour(hertz).Wobbling(6, 0.003);
    const Signal tone = Tone(Wave::Square, pitch, seconds) * 0.6 + Chorus(pitch, seconds, 0.004);
    return tone.LowPass(Contour::Settling(7000, 2200, 0.09), 1.2)
        .Shaped(Contour::Settling(1, 0.55, 0.1))
        .Faded(0.004, 0.04);
}

Signal Blip(double hertz, double seconds) {
    return Tone(Wave::Square, hertz, 0.12 + seconds).LowPass(Contour::Settling(6000, hertz * 1.5, 0.04)).Struck(0.002);
}

Signal Pad(double hertz, double seconds) {
    // Lasts 0.08 seconds longer than written, so that its fade overlaps the next chord and leaves
    // no gap.
    return Chorus(hertz, seconds + 0.08, 0.005).LowPass(1700).Faded(0.04, 0.12);
}

Signal RoundBass(double hertz, double seconds) {
    // The overtones carry the note on small speakers.
    const Signal tone = Tone(Wave::Sine, hertz, seconds) + Tone(Wave::Saw, hertz, seconds) * -0.7;
    return tone.LowPass(Contour::Settling(1300, 380, 0.07)).Shaped(Contour::Settling(1, 0.4, 0.2)).Faded(0.004, 0.04);
}

Signal PunchyBass(double hertz, double seconds) {
    const Signal tone = Tone(Wave::Saw, hertz, seconds).LowPass(Contour::Settling(2400, 420, 0.05), 1.6);
    return tone.Driven(1.5).Shaped({1, 0.8, 0.5}).Faded(0.003, 0.025);
}

Signal KickDrum() {
    const Signal skin = Tone(Wave::Sine, Contour::Settling(230, 52, 0.022), 0.38).Struck(0.0005);
    return (skin + Noise(0.015).BandPass(3000, 0.8).Struck() * 0.4).Driven(1.8);
}

Signal Clap() {
    // Three bursts at 0, 0.009 and 0.018 seconds stand for hands that do not quite meet at once.
    // Their seeds differ, so they do not sound like an echo, and the last and longest forms the
    // tail.
    Signal hands = Noise(0.24, 1).Struck().Delayed(0.018);
    hands.Add(Noise(0.035, 2).Struck());
    hands.Add(Noise(0.035, 3).Struck(), 0.009);
    return (hands.BandPass(1500, 0.8) + Tone(Wave::Triangle, {220, 170}, 0.12).Struck() * 0.25).Driven(1.6);
}

Signal Snap() {
    return (Noise(0.1).BandPass(2200, 2).Struck() + Partial(880, 0.05) * 0.15).Driven(1.5);
}

Signal HiHat(double seconds) {
    return Noise(seconds, 4).HighPass(7000).LowPass(12000).Struck();
}

Signal Shaker() {
    return Noise(0.12, 5).BandPass(7000, 1.5).Struck(0.02);
}

Signal Cymbal() {
    return Noise(2.2, 6).HighPass(4000).LowPass({12000, 6000}).Struck();
}

double Pace::TimeOf(std::size_t step) const {
    // Swing is a part of a step by which the odd steps come late. With steps of 0.1 seconds and a
    // swing of 0.2, step 3 starts at 0.32 and step 4 at 0.4.
    return (static_cast<double>(step) + (step % 2 == 1 ? Swing : 0)) * StepSeconds;
}

// A dot is a rest, a dash holds the note before it, and a plus joins the notes of a chord. With
// steps of 0.1 seconds and no swing, "C5 - . E5" plays C5 for 0.2 seconds and E5 from 0.3. A dash
// after a rest stays silent, as there is nothing to hold.
Signal Play(const Instrument& instrument, std::string_view score, Pace pace) {
    const std::vector<std::string_view> steps = Split(score, ' ');
    Signal played;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "." || steps[step] == "-")
            continue;
        std::size_t end = step + 1;
        while (end < steps.size() && steps[end] == "-")
            ++end;
        // The length is the difference of two step times, not a count of steps, so held notes end
        // on the swung beat.
        for (const std::string_view note : Split(steps[step], '+'))
            played.Add(instrument(Hertz(note), pace.TimeOf(end) - pace.TimeOf(step)), pace.TimeOf(step));
    }
    return played;
}

// Here each character is a step, without spaces between them: a dot is a rest, a capital X a full
// hit, and any other character, even a space, a soft one.
Signal Drum(const Signal& hit, std::string_view rhythm, Pace pace) {
    const Signal softHit = hit * 0.45;
    Signal played;
    for (std::size_t step = 0; step < rhythm.size(); ++step) {
        if (rhythm[step] != '.')
            played.Add(rhythm[step] == 'X' ? hit : softHit, pace.TimeOf(step));
    }
    return played;
}

} // namespace Synth
