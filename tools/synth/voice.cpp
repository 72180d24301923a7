/*
 * Speaks a string of letters by sending a saw wave and noise through resonant filters. Voice::Say
 * makes both sources at full length, asks MouthAt for the mouth's shape at each sample and tunes
 * four filters in series to it. Modulation, a treble lift, saturation and fades follow. Letters
 * share the time equally, and each must be a key of kMouths, or the lookup throws.
 */
#include "voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Synth {
namespace {

constexpr std::size_t kFormantCount = 4;
constexpr std::array<double, kFormantCount> kBandwidths = {130, 140, 200, 300};

// Formants are in hertz; Buzz and Air are the gains of the saw and the noise. Entries that leave
// the gains out get a pure buzz.
struct Mouth {
    std::array<double, kFormantCount> Formants;
    double Buzz = 1;
    double Air = 0;
};

const std::map<char, Mouth> kMouths = {
    {'a', {{780, 1250, 2600, 3500}}},         {'e', {{540, 1850, 2550, 3500}}},
    {'i', {{330, 2250, 2950, 3600}}},         {'o', {{520, 880, 2500, 3400}}},
    {'u', {{360, 800, 2350, 3400}}},          {'^', {{630, 1180, 2450, 3400}}},
    {'w', {{300, 620, 2250, 3400}, 0.5}},     {'y', {{280, 2200, 3000, 3600}, 0.6}},
    {'r', {{460, 1150, 1600, 3200}, 0.9}},    {'l', {{360, 1100, 2800, 3500}, 0.6}},
    {'m', {{250, 1000, 2200, 3300}, 0.4}},    {'h', {{680, 1450, 2550, 3500}, 0, 0.5}},
    {'f', {{900, 1900, 3000, 4200}, 0, 0.1}}, {' ', {{400, 1300, 2500, 3500}, 0, 0}},
};

/// The mouth on its way from one letter to the next; each letter is reached in the middle of its time.
Mouth MouthAt(std::string_view sounds, double progress) {
    const auto count = static_cast<double>(sounds.size());
    // With two letters, progress 0.25 gives position 0, the first letter alone, and 0.5 gives an
    // even blend. Clamping holds the first letter before its middle and the last one after it.
    const double position = std::clamp(progress * count - 0.5, 0.0, count - 1);
    const auto index = static_cast<std::size_t>(position);
    const Mouth& from = kMouths.at(sounds[index]);
    const Mouth& to = kMouths.at(sounds[std::min(index + 1, sounds.size() - 1)]);
    const double blend = std::fmod(position, 1);

    Mouth mouth{{}, std::lerp(from.Buzz, to.Buzz, blend), std::lerp(from.Air, to.Air, blend)};
    for (std::size_t i = 0; i < kFormantCount; ++i)
        mouth.Formants[i] = std::lerp(from.Formants[i], to.Formants[i], blend);
    return mouth;
}

} // namespace

Signal Voice::Say(std::string_view sounds, double seconds, const Contour& melody) const {
    // No living throat holds a pitch; wobbles at unrelated rates pass for its unsteadiness.
    const double unsteady = (1 - Metal) * (0.008 + 0.02 * Growl);
    const Contour pitch = (melody * Pitch).Wobbling(6.3, unsteady * 1.5).Wobbling(23, unsteady).Wobbling(41, unsteady);
    const Signal folds = Tone(Wave::Saw, pitch, seconds).Shaped(Contour(1).Wobbling(Pitch * 0.37, Growl * 0.8));
    // Seeding with the pitch gives a voice the same noise each time.
    const Signal air = Noise(seconds, static_cast<unsigned>(Pitch)).LowPass(3000).HighPass(400);

    // These live outside the loop, so their ringing carries over from letter to letter.
    std::array<Filter, kFormantCount> tract;
    std::vector<double> samples = folds.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Mouth mouth = MouthAt(sounds, static_cast<double>(i) / static_cast<double>(samples.size()));
        // Breath is tied to Buzz, so a space, which has neither gain, feeds the filters silence.
        samples[i] = samples[i] * mouth.Buzz + air.Samples()[i] * (mouth.Air + Breath * mouth.Buzz);
        for (std::size_t k = 0; k < kFormantCount; ++k) {
            // A larger Size lowers all the resonances, as a longer throat does.
            const double formant = mouth.Formants[k] / Size;
            // Resonance is frequency over bandwidth: 780 Hz at a Pitch of 200 and a Size of 1
            // gives 780 / (130 + 40), about 4.6.
            samples[i] = tract[k].Process(samples[i], formant, formant / (kBandwidths[k] + Pitch * 0.2)).Low;
        }
    }

    constexpr double kRingRate = 310;
    const Signal spoken = Signal(std::move(samples)).Shaped(Contour(1).Wobbling(kRingRate, Metal * 2));
    // A real mouth has resonances above the fourth, which lift the treble.
    const Signal present = spoken.HighPass(120) + spoken.HighPass(3200, 0.5) * 14;
    // Driven also brings the peak to 1, so it has to come before the contour and the fades that
    // set the final shape.
    return present.Driven(1.6).Shaped({1, 1, 0.9, 0.6}).Faded(0.008, seconds / 5);
}

} // namespace Synth
