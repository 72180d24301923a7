#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Synth {

constexpr int kSampleRate = 44100;

/// The frequency of a note written like "A4" or "G#5".
double Hertz(std::string_view note);
double Transposed(double hertz, double semitones);
double FromDecibels(double decibels);

/// A value that changes over a sound: a pitch, a cut-off or a gain.
class Contour {
public:
    Contour(double constant);
    /// Straight lines through values that are spread evenly over the sound's length.
    Contour(std::initializer_list<double> values);
    /// Starts at `from` and settles exponentially on `to`, with the given time constant.
    static Contour Settling(double from, double to, double seconds);

    /// With a vibrato of `rate` cycles a second; `depth` is a share of the value.
    Contour Wobbling(double rate, double depth) const;
    Contour operator*(double factor) const;
    double At(std::size_t sample, std::size_t sampleCount) const;

private:
    using Function = std::function<double(double seconds, double progress)>;
    explicit Contour(Function function);

    Function m_Function;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// One channel of sound. Every operation returns a new signal, so that a sound is described by one expression.
/// Nothing here has hidden state: the same expression always gives the same samples.
class Signal {
public:
    Signal() = default;
    explicit Signal(std::vector<double> samples) : m_Samples(std::move(samples)) {}

    const std::vector<double>& Samples() const { return m_Samples; }
    double Seconds() const { return static_cast<double>(m_Samples.size()) / kSampleRate; }
    double Peak() const;
    /// The level of the loudest stretch of `window` seconds, with the bass counting less, as it does for the ear.
    double Loudness(double window) const;

    /// Mixes `other` in from `seconds` on, and grows to hold it.
    void Add(const Signal& other, double seconds = 0);

    Signal Shaped(const Contour& gain) const;
    /// Dies away by 60 dB over its length, like something that was hit.
    Signal Struck(double attackSeconds = 0.001) const;
    Signal Faded(double inSeconds, double outSeconds) const;
    Signal Delayed(double seconds) const;
    /// Without the inaudible end.
    Signal Trimmed() const;
    /// Exactly `seconds` long, with whatever rings past the end added to the beginning, so that it repeats seamlessly.
    Signal Looped(double seconds) const;

    Signal LowPass(const Contour& hertz, double resonance = 0.707) const;
    Signal BandPass(const Contour& hertz, double resonance) const;
    Signal HighPass(const Contour& hertz, double resonance = 0.707) const;
    /// Saturated: denser and brighter the higher the `amount`. The result peaks at 1.
    Signal Driven(double amount) const;
    /// Only what a room returns of the sound. Rooms of slightly different `size` make a stereo pair.
    Signal Reverberation(double seconds, double size = 1) const;
    /// The sound together with its reverberation.
    Signal InRoom(double wet, double seconds) const;

private:
    std::vector<double> m_Samples;
};

Signal operator+(Signal left, const Signal& right);
Signal operator*(const Signal& signal, double gain);

Signal Tone(Wave wave, const Contour& hertz, double seconds);
/// White noise; different seeds give different takes.
Signal Noise(double seconds, unsigned seed = 0);

/// A resonant two-pole filter whose cut-off may change with every sample.
class Filter {
public:
    struct Output {
        double Low, Band, High;
    };
    Output Process(double input, double hertz, double resonance);

private:
    double m_Band = 0;
    double m_Low = 0;
};

} // namespace Synth
