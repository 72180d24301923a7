/*
 * Generates and reshapes single channels of samples. Tone and Noise start a sound, and the
 * operations on Signal return changed copies, apart from Add, which mixes into the object itself.
 * A Contour is asked for its value at each sample, so pitch, gain and cut-off can move during a
 * sound. Filters carry state from one sample to the next and must be fed in order; Reverberation
 * combines such a filter with parallel echoes and all-pass stages.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSilenceDecibels = -60;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Rounds off the jump of a saw wave at phase 0, which would otherwise alias.
double JumpCorrection(double phase, double step) {
    // The distance to the nearest jump, counted in samples, so only the sample on either side of
    // it is changed. With a step of 0.01, phase 0.005 is half a sample past the jump: the
    // correction is 0.25 and turns -0.99 into -0.74.
    const double distance = std::min(phase, 1 - phase) / step;
    if (distance >= 1)
        return 0;
    return (phase < 0.5 ? 1 : -1) * (1 - distance) * (1 - distance);
}

double WaveAt(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * phase);
    case Wave::Triangle:
        // The shift by 0.75 makes the wave start at 0 and rise, like the sine: phase 0.25 gives 1
        // and phase 0.75 gives -1.
        return 4 * std::abs(std::fmod(phase + 0.75, 1) - 0.5) - 1;
    case Wave::Saw:
        return 2 * phase - 1 + JumpCorrection(phase, step);
    case Wave::Square:
        // The ramps of two saws half a cycle apart cancel and leave a constant: at phase 0.25 it
        // is 0.5 - -0.5 = 1, at 0.75 it is -1. Each edge comes from one saw's jump and so is
        // already rounded.
        return WaveAt(Wave::Saw, std::fmod(phase + 0.5, 1), step) - WaveAt(Wave::Saw, phase, step);
    }
    return 0;
}

Signal Filtered(std::vector<double> samples, double Filter::Output::* output, const Contour& hertz, double resonance) {
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = filter.Process(samples[i], hertz.At(i, samples.size()), resonance).*output;
    return Signal(std::move(samples));
}

/// Repeats the sound every `delay` seconds, duller each time, until it has died away after `seconds`.
Signal Echoes(const std::vector<double>& input, double delay, double seconds) {
    const std::size_t lag = ToSamples(delay);
    // Spreads 60 dB over the echoes that fit into `seconds`: with a delay of 0.035 s and 1.4 s to
    // die away, each of the 40 rounds loses 1.5 dB.
    const double feedback = FromDecibels(kSilenceDecibels * delay / seconds);
    std::vector<double> output(input.size() + ToSamples(seconds));
    double damped = 0;
    for (std::size_t i = lag; i < output.size(); ++i) {
        // Moving only 60% of the way to each new sample is a gentle low-pass. It sits inside the
        // loop, so treble fades faster than bass.
        damped = std::lerp(damped, output[i - lag], 0.6);
        output[i] = (i - lag < input.size() ? input[i - lag] : 0) + damped * feedback;
    }
    return Signal(std::move(output));
}

/// An all-pass filter: smears single echoes without colouring them.
Signal Diffused(const std::vector<double>& input, double delay) {
    constexpr double kGain = 0.6;
    const std::size_t lag = ToSamples(delay);
    std::vector<double> output(input.size());
    // The output keeps the input's length, so whatever would be smeared past the end is dropped.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = -kGain * input[i] + (i < lag ? 0 : input[i - lag] + kGain * output[i - lag]);
    return Signal(std::move(output));
}

} // namespace

double Hertz(std::string_view note) {
    // A letter's position is its semitone above C, with dots for the black keys. "G#5" gives 7 +
    // 1, so 12 + 8 - 9 = 11 semitones above A4, about 831 Hz. Flats aren't understood, and the
    // octave must be a single digit at the end.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const int semitone = static_cast<int>(kOctave.find(note.front())) + (note[1] == '#' ? 1 : 0);
    return Transposed(440, (note.back() - '4') * 12 + semitone - 9);
}

double Transposed(double hertz, double semitones) {
    return hertz * std::exp2(semitones / 12);
}

double FromDecibels(double decibels) {
    return std::exp(decibels * std::numbers::ln10 / 20);
}

Contour::Contour(Function function) : m_Function(std::move(function)) {}

Contour::Contour(double constant) : m_Function([constant](double, double) { return constant; }) {}

// The values are copied into a vector because an initializer list's array doesn't outlive the
// call's expression. With {1, 1, 0.9, 0.6}, progress 0.5 falls at position 1.5 and gives 0.95.
Contour::Contour(std::initializer_list<double> values)
    : m_Function([points = std::vector(values)](double, double progress) {
          const double position = progress * static_cast<double>(points.size() - 1);
          const auto index = static_cast<std::size_t>(position);
          return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], std::fmod(position, 1));
      }) {}

Contour Contour::Settling(double from, double to, double seconds) {
    // After `seconds`, about 37% of the distance to `to` is still left.
    return Contour(Function([=](double time, double) { return std::lerp(to, from, std::exp(-time / seconds)); }));
}

Contour Contour::Wobbling(double rate, double depth) const {
    // The function is copied, so the new contour doesn't depend on the lifetime of this one.
    // Chained wobbles multiply.
    return Contour(Function([=, steady = m_Function](double time, double progress) {
        return steady(time, progress) * (1 + depth * std::sin(2 * kPi * rate * time));
    }));
}

Contour Contour::operator*(double factor) const {
    return Contour(
        Function([=, plain = m_Function](double time, double progress) { return plain(time, progress) * factor; }));
}

double Contour::At(std::size_t sample, std::size_t sampleCount) const {
    const auto position = static_cast<double>(sample);
    return m_Function(position / kSampleRate, position / static_cast<double>(sampleCount));
}

Filter::Output Filter::Process(double input, double hertz, double resonance) {
    // The tangent makes the cut-off land on the wanted frequency in spite of sampling. It grows
    // without bound towards half the sample rate, hence the cap at 0.45, which is 19845 Hz.
    const double gain = std::tan(kPi * std::min(hertz / kSampleRate, 0.45));
    const double damping = 1 / resonance;
    // Solves for the present high-pass value directly from the two stored integrator states, so no
    // delay creeps into the feedback and the cut-off may move quickly.
    const double high = (input - (damping + gain) * m_Band - m_Low) / (1 + gain * (damping + gain));
    const double band = gain * high + m_Band;
    const double low = gain * band + m_Low;
    // The states are updated only after all three outputs have been worked out from the old ones.
    m_Band = gain * high + band;
    m_Low = gain * band + low;
    // Scaling by the damping gives the band output a gain of 1 at its centre whatever the
    // resonance. The low output is not scaled and rises there by the resonance.
    return {low, band * damping, high};
}

double Signal::Peak() const {
    double peak = 0;
    for (const double sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::Loudness(double window) const {
    // The second, higher band is added on top, so treble counts for more than the middle.
    const std::vector<double> heard = (HighPass(100, 0.5) + HighPass(1700, 0.5) * 0.6).m_Samples;
    const std::size_t width = ToSamples(window);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum: each new sample's energy enters and the one that falls out of the window
        // leaves. A sound shorter than the window is still divided by the full width, so a brief
        // one counts as quieter.
        energy += heard[i] * heard[i] - (i < width ? 0 : heard[i - width] * heard[i - width]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(width));
}

void Signal::Add(const Signal& other, double seconds) {
    const std::size_t offset = ToSamples(seconds);
    m_Samples.resize(std::max(m_Samples.size(), offset + other.m_Samples.size()));
    for (std::size_t i = 0; i < other.m_Samples.size(); ++i)
        m_Samples[offset + i] += other.m_Samples[i];
}

Signal Signal::Shaped(const Contour& gain) const {
    Signal result = *this;
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
        result.m_Samples[i] *= gain.At(i, m_Samples.size());
    return result;
}

Signal Signal::Struck(double attackSeconds) const {
    // The time constant that brings the gain to 0.001 at the end, about the length divided by 6.9.
    // The fade in Faded then takes that remainder to zero, which avoids a click.
    const double timeConstant = Seconds() / -std::log(FromDecibels(kSilenceDecibels));
    return Shaped(Contour::Settling(1, 0, timeConstant)).Faded(attackSeconds, Seconds() / 10);
}

Signal Signal::Faded(double inSeconds, double outSeconds) const {
    Signal result = *this;
    const std::size_t in = ToSamples(inSeconds);
    const std::size_t out = ToSamples(outSeconds);
    // A fade of zero seconds skips its loop, so it never divides by zero. The first and last
    // samples become 0 when their fades have any length.
    for (std::size_t i = 0; i < std::min(in, m_Samples.size()); ++i)
        result.m_Samples[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < std::min(out, m_Samples.size()); ++i)
        result.m_Samples.rbegin()[i] *= static_cast<double>(i) / static_cast<double>(out);
    return result;
}

Signal Signal::Delayed(double seconds) const {
    Signal result;
    result.Add(*this, seconds);
    return result;
}

Signal Signal::Trimmed() const {
    const double floor = Peak() * FromDecibels(-48);
    Signal result = *this;
    // The floor is about 0.004 of the peak. In a silent signal it is 0, nothing is below it, and
    // the length stays.
    while (!result.m_Samples.empty() && std::abs(result.m_Samples.back()) < floor)
        result.m_Samples.pop_back();
    return result.Faded(0, 0.01);
}

Signal Signal::Looped(double seconds) const {
    std::vector<double> loop(ToSamples(seconds));
    // In a loop of 100 samples, sample 130 lands on 30. A shorter signal is followed by silence.
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
        loop[i % loop.size()] += m_Samples[i];
    return Signal(std::move(loop));
}

Signal Signal::LowPass(const Contour& hertz, double resonance) const {
    return Filtered(m_Samples, &Filter::Output::Low, hertz, resonance);
}

Signal Signal::BandPass(const Contour& hertz, double resonance) const {
    return Filtered(m_Samples, &Filter::Output::Band, hertz, resonance);
}

Signal Signal::HighPass(const Contour& hertz, double resonance) const {
    return Filtered(m_Samples, &Filter::Output::High, hertz, resonance);
}

Signal Signal::Driven(double amount) const {
    // Scaling by the peak first makes the saturation independent of the incoming level; the
    // loudest sample becomes tanh(amount) / tanh(amount) = 1.
    Signal result = *this * (amount / Peak());
    for (double& sample : result.m_Samples)
        sample = std::tanh(sample) / std::tanh(amount);
    return result;
}

Signal Signal::Reverberation(double seconds, double size) const {
    // Bass is taken out first so that it doesn't build up in the echoes.
    const Signal withoutBass = HighPass(250);
    Signal room;
    // The uneven delays keep the six echo trains from falling together into an audible beat; the
    // all-pass stages then blur what single repeats remain.
    for (const double delay : {0.0233, 0.0277, 0.0311, 0.0367, 0.0409, 0.0451})
        room.Add(Echoes(withoutBass.m_Samples, delay * size, seconds) * 0.25);
    for (const double delay : {0.0089, 0.0047, 0.0017})
        room = Diffused(room.m_Samples, delay * size);
    return room;
}

Signal Signal::InRoom(double wet, double seconds) const {
    return *this + Reverberation(seconds) * wet;
}

Signal operator+(Signal left, const Signal& right) {
    left.Add(right);
    return left;
}

Signal operator*(const Signal& signal, double gain) {
    return signal.Shaped(gain);
}

Signal Tone(Wave wave, const Contour& hertz, double seconds) {
    std::vector<double> samples(ToSamples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double step = hertz.At(i, samples.size()) / kSampleRate;
        samples[i] = WaveAt(wave, phase, step);
        // Adding up steps, rather than computing the phase from the time, keeps the wave
        // continuous while the pitch changes.
        phase = std::fmod(phase + step, 1);
    }
    return Signal(std::move(samples));
}

Signal Noise(double seconds, unsigned seed) {
    // The standard fixes this generator's numbers, but not what its distributions make of them.
    std::mt19937 generator(seed);
    std::vector<double> samples(ToSamples(seconds));
    for (double& sample : samples)
        sample = 2.0 * static_cast<double>(generator()) / std::mt19937::max() - 1;
    return Signal(std::move(samples));
}

} // namespace Synth
