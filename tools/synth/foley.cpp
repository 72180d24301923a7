/*
 * Builds short noises by layering filtered noise with gliding tones, giving each layer a struck or
 * shaped envelope and driving the mix. The larger sounds reuse the smaller ones: Smack and Blast
 * contain a Thump, and Rubble contains Knocks. Where there is a take, it seeds the noise and, in
 * some, a Dice for pitches and timing, so equal arguments give equal sounds.
 */
#include "foley.h"

#include "instruments.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

namespace Synth {
namespace {

/// Repeatable choices for one take of a sound.
class Dice {
public:
    explicit Dice(unsigned take) : m_Generator(take) {}

    double Between(double low, double high) {
        // Dividing by the largest output gives 0 to 1 with both ends included. The generator's
        // sequence is fixed by the standard, whereas the library's own distributions may differ
        // between platforms.
        return std::lerp(low, high, static_cast<double>(m_Generator()) / std::mt19937::max());
    }
    // The count must not be 0; a count of 6 gives 0 to 5.
    std::size_t Below(std::size_t count) { return m_Generator() % count; }

private:
    std::mt19937 m_Generator;
};

} // namespace

Signal Smack(unsigned take) {
    Dice dice(take);
    // The palm's pitch tunes every layer but the crack: at 1200 Hz the ring settles from 2160 to
    // 1200, the fingers lie at 2760 and the thump at 150. The dice are drawn in a fixed order, so
    // a draw put before this one would change all existing smacks.
    const double palm = dice.Between(950, 1650);
    const double fingersLate = dice.Between(0.004, 0.011);
    const Signal crack = Noise(0.06, take).HighPass(2200).LowPass(9000).Struck(0.0002);
    const Signal ring = Noise(0.17, take + 1).BandPass(Contour::Settling(palm * 1.8, palm, 0.012), 2).Struck(0.0003);
    const Signal fingers = Noise(0.1, take + 2).BandPass(palm * 2.3, 1.6).Struck().Delayed(fingersLate);
    return (crack * 0.9 + ring * 2.6 + fingers * 1.3 + Thump(palm / 8, 0.12) * 0.4).Driven(3.2);
}

Signal Thump(double hertz, double seconds) {
    const Signal body = Tone(Wave::Sine, Contour::Settling(hertz * 3, hertz, seconds / 14), seconds).Struck();
    return (body + Noise(seconds / 2).LowPass(hertz * 9).Struck() * 1.5).Driven(2);
}

Signal Whoosh(const Contour& hertz, double seconds, unsigned take) {
    // The low pass follows the moving band at three times its pitch, which trims the hiss above it
    // all along the sweep.
    const Signal air = Noise(seconds, take).BandPass(hertz, 2.2).LowPass(hertz * 3);
    return air.Shaped({0, 0.35, 1, 0.5, 0.15, 0}).Driven(1);
}

Signal Blast(double seconds, unsigned take) {
    const Signal fire = Noise(seconds, take).LowPass(Contour::Settling(6000, 450, seconds / 12)).Struck();
    const Signal rumble = Noise(seconds, take + 1).LowPass(160, 1.2).Struck(0.02);
    return (fire * 2 + rumble * 5 + Thump(48, seconds * 0.6) * 0.7).Driven(4);
}

Signal Clang(double hertz, double seconds) {
    Signal metal = Noise(0.02).HighPass(2500).Struck();
    // The uneven ratios keep the partials from blending into one musical note. Higher ones are
    // weaker and shorter by the square root of their ratio, so the one at 3.93 has about half the
    // strength and length.
    for (const double ratio : {1.0, 1.51, 2.32, 2.76, 3.93, 5.4})
        metal.Add(Tone(Wave::Sine, hertz * ratio, seconds / std::sqrt(ratio)).Struck() * (1 / std::sqrt(ratio)));
    return metal.Driven(1);
}

Signal Knock(double hertz) {
    const Signal wood = Tone(Wave::Sine, Contour::Settling(hertz * 1.3, hertz, 0.004), 0.13).Struck(0.0005) +
                        Tone(Wave::Sine, hertz * 2.57, 0.06).Struck(0.0005) * 0.5;
    return (wood + Noise(0.02).BandPass(hertz * 3, 1).Struck() * 0.8).Driven(1.3);
}

Signal Boing(double hertz, double seconds) {
    // Springs up from 0.55 of the pitch, for instance from 110 to 200 Hz, and trembles around it.
    const Contour pitch = Contour::Settling(hertz * 0.55, hertz, seconds / 7).Wobbling(17, 0.11);
    return Tone(Wave::Saw, pitch, seconds).LowPass(pitch * 3, 3).Struck(0.004).Driven(2.5);
}

Signal Splash(unsigned take) {
    Dice dice(take);
    Signal water = Noise(0.45, take).BandPass({4500, 1800}, 0.9).Struck(0.012);
    for (int bubble = 0; bubble < 5; ++bubble) {
        const double hertz = dice.Between(500, 1300);
        // Each bubble rises to 2.2 times its pitch; the five start 0.03 seconds apart.
        water.Add(Tone(Wave::Sine, {hertz, hertz * 2.2}, 0.09).Struck(0.003) * 0.35, 0.02 + bubble * 0.03);
    }
    return water.Driven(1.3);
}

Signal Zap(double hertz, double seconds) {
    const Contour pitch = Contour::Settling(hertz * 6, hertz, seconds / 7).Wobbling(75, 0.2);
    return Tone(Wave::Square, pitch, seconds).LowPass(4500).Struck().Driven(1.5);
}

Signal Rubble(double seconds, unsigned take) {
    constexpr int kPieces = 26;
    Dice dice(take);
    Signal stones;
    for (int piece = 0; piece < kPieces; ++piece) {
        const double lateness = dice.Between(0, 1);
        const double hertz = dice.Between(450, 2400);
        const Signal stone = Noise(0.09, take + piece).BandPass(hertz, 5).Struck().Driven(1) + Knock(hertz) * 0.3;
        // Squaring the lateness crowds the stones towards the start: one drawn at 0.5 falls after
        // a quarter of the time, at 0.575 of the full strength.
        stones.Add(stone * (1 - 0.85 * lateness), lateness * lateness * seconds);
    }
    return stones.Driven(1.5);
}

Signal Coins(int count, double seconds, unsigned take) {
    constexpr std::array kNotes = {"G6", "A6", "C7", "D7", "E7", "G7"};
    Dice dice(take);
    Signal shower;
    for (int coin = 0; coin < count; ++coin) {
        // The random part is at most half a gap, so coins keep their order: coin 3 of 10 lands
        // between 0.3 and 0.35 of the time.
        const double progress = (coin + dice.Between(0, 0.5)) / count;
        shower.Add(Bell(Hertz(kNotes[dice.Below(kNotes.size())]), 0) * (1 - 0.6 * progress), progress * seconds);
    }
    // Bells pile up by chance, so the sum is scaled to a peak of 1. This needs at least one coin.
    return shower * (1 / shower.Peak());
}

} // namespace Synth
