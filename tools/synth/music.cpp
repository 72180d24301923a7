/*
 * Composes two looping songs from text scores. Melodies are written out in full, while Accompany
 * expands a one-bar figure over a list of chords; Play and Drum render the scores, and a Desk
 * levels, pans and mixes the tracks. Master comes last, because it folds the whole mix into a loop
 * before it sets the final level. Tracks line up only if their scores and rhythms fill whole bars
 * at their own pace.
 */
#include "instruments.h"
#include "sound.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {
namespace {

constexpr int kStepsPerBar = 8;

/// A track's place in the mix.
struct Fader {
    double Decibels = 0; ///< Its loudness beside the other tracks, however loud its instrument is.
    double Pan = 0;      ///< From -1, left, to 1.
    double Room = 0;
};

/// A stereo mixing desk for a song in eighth notes.
class Desk {
public:
    Desk(Pace pace, int bars) : m_Pace(pace), m_Bars(bars) {}

    // Levels the track by its loudest bar, so long rests don't make it count as quiet. Pan shifts
    // weight between the channels: 0.4 gives 0.6 on the left and 1.4 on the right. The room is fed
    // in mono, before panning, and reaches both sides.
    void Add(const Signal& track, Fader fader, int firstBar = 0) {
        const Signal levelled = track * (FromDecibels(fader.Decibels) / track.Loudness(TimeOfBar(1)));
        m_Channels[0].Add(levelled * (1 - fader.Pan), TimeOfBar(firstBar));
        m_Channels[1].Add(levelled * (1 + fader.Pan), TimeOfBar(firstBar));
        m_Room.Add(levelled * fader.Room, TimeOfBar(firstBar));
    }

    /// Adds the track with a dotted-eighth echo that bounces from left to right.
    void AddWithEcho(const Signal& track, Fader fader, int firstBar) {
        // A step is an eighth note, so one and a half steps make the dotted eighth. Each echo goes
        // through Add and is levelled afresh, so the 14 and 19 decibels hold however much the
        // low-pass took away.
        const double delay = m_Pace.StepSeconds * 1.5;
        Add(track, fader, firstBar);
        Add(track.LowPass(2500).Delayed(delay), {fader.Decibels - 14, -0.8, fader.Room}, firstBar);
        Add(track.LowPass(1800).Delayed(delay * 2), {fader.Decibels - 19, 0.8, fader.Room}, firstBar);
    }

    Sound Master(const std::string& name) const {
        constexpr double kRoomSeconds = 1.4;
        constexpr double kPeak = 0.75;
        // The reverberation is added before looping, so that its tail past the last bar wraps
        // round to the first. The two room sizes keep the left and right tails from being
        // identical.
        const auto loop = [&](std::size_t channel, double roomSize) {
            const Signal mix = m_Channels[channel] + m_Room.Reverberation(kRoomSeconds, roomSize);
            return mix.HighPass(35).Looped(TimeOfBar(m_Bars));
        };
        const Signal left = loop(0, 1.3);
        const Signal right = loop(1, 1.41);
        // Measured after looping, since wrapped tails can raise the peak. One gain serves both
        // channels: the louder one peaks at 0.75 and the stereo balance stays as mixed.
        const double gain = kPeak / std::max(left.Peak(), right.Peak());
        return {name, {left * gain, right * gain}};
    }

private:
    double TimeOfBar(int bar) const { return m_Pace.StepSeconds * kStepsPerBar * bar; }

    Pace m_Pace;
    int m_Bars;
    std::array<Signal, 2> m_Channels;
    Signal m_Room;
};

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

/// The bass's root, fifth and octave, then three close notes for the middle of the band.
using Chord = std::array<std::string_view, 6>;
// Figures index these notes from 0 to 5, with 3 the lowest of the close notes and 5 the highest. E
// differs from Em only by its G#3, which matches the G#5 that the melody of RunSong has over it.
const std::map<std::string_view, Chord> kChords = {
    {"C", {"C2", "G2", "C3", "G3", "C4", "E4"}},  {"Dm", {"D2", "A2", "D3", "A3", "D4", "F4"}},
    {"Em", {"E2", "B2", "E3", "G3", "B3", "E4"}}, {"E", {"E2", "B2", "E3", "G#3", "B3", "E4"}},
    {"F", {"F2", "C3", "F3", "A3", "C4", "F4"}},  {"G", {"G2", "D3", "G3", "G3", "B3", "D4"}},
    {"Am", {"A2", "E3", "A3", "A3", "C4", "E4"}},
};

/// The score that repeats one bar's `figure` over a chord a bar. The figure's digits stand for the chord's notes.
std::string Accompany(const std::vector<std::string_view>& chords, std::string_view figure) {
    // Over "C", the figure "0 - . 0 1 - 2 1" becomes "C2 - . C2 G2 - C3 G2", and "3+4+5" becomes
    // "G3+C4+E4". Characters other than digits pass through unchanged. An unknown chord or a digit
    // above 5 throws from at().
    std::string score;
    for (const std::string_view chord : chords) {
        for (const char& letter : figure)
            score += letter >= '0' && letter <= '9' ? kChords.at(chord).at(letter - '0') : std::string_view(&letter, 1);
        // The spaces also keep the last word of one bar apart from the first of the next, even
        // where two scores are joined.
        score += " | ";
    }
    return score;
}

Instrument OctaveUp(Instrument instrument) {
    return [instrument](double hertz, double seconds) { return instrument(hertz * 2, seconds); };
}

/// An easy shuffle in C major, at 120 beats a minute.
Sound MenuSong() {
    // An eighth note lasts 60 / 120 / 2 = 0.25 s, so a bar takes 2 s and the 16 bars loop after 32
    // s.
    constexpr Pace kPace{.StepSeconds = 0.25, .Swing = 0.28};
    constexpr std::string_view kVerse = "E5 G5 . E5 G5 . A5 G5 | E5 - . C5 . A4 C5 D5 | C5 F5 . C5 F5 . A5 G5 | "
                                        "D5 - . B4 . G4 . .    | E5 G5 . E5 G5 . A5 G5 | C6 - . A5 . E5 G5 A5 | "
                                        "F5 . F5 E5 D5 . A4 C5 | D5 - - . B4 D5 E5 G5";
    constexpr std::string_view kChorus = "A5 - - G5 A5 . C6 .  | B5 - - A5 G5 . D5 . | G5 - - E5 G5 . B5 . | "
                                         "A5 - - G5 E5 . C5 .  | D5 F5 . A5 . F5 A5 . | G5 . G5 A5 B5 . D6 . | "
                                         "C6 - - G5 E5 - C5 -  | D5 - . G4 . B4 D5 .";
    const std::vector<std::string_view> verseChords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G"};
    const std::vector<std::string_view> chorusChords = {"F", "G", "Em", "Am", "Dm", "G", "C", "G"};
    const auto throughout = [&](std::string_view figure) {
        return Accompany(verseChords, figure) + Accompany(chorusChords, figure);
    };

    // Verse and chorus take eight bars each; tracks that start at bar 8 belong to the chorus
    // alone.
    Desk desk(kPace, 16);
    desk.Add(Play(Marimba, kVerse, kPace), {0, 0.1, 0.25});
    desk.Add(Play(Whistle, kChorus, kPace), {-1, -0.1, 0.35}, 8);
    desk.Add(Play(OctaveUp(Bell), kChorus, kPace), {-13, 0.4, 0.4}, 8);
    desk.Add(Play(Marimba, Accompany(chorusChords, "3 5 4 5 3 5 4 5"), kPace), {-9, 0.4, 0.2}, 8);
    desk.Add(Play(Pad, Accompany(chorusChords, "3+4+5 - - - - - - -"), kPace), {-13, 0, 0.5}, 8);
    desk.Add(Play(Ukulele, throughout(". . 3+4+5 3+4+5 . 3+4+5 3+4+5 ."), kPace), {-5, -0.4, 0.2});
    desk.Add(Play(RoundBass, throughout("0 - . 0 1 - 2 1"), kPace), {-4});
    // This rhythm spans two bars of eight steps, hence 8 repeats for 16 bars. The snap's spans one
    // bar and the shaker's a quarter of one, hence 16 and 64.
    desk.Add(Drum(KickDrum(), Repeat("X...X...X...X..x", 8), kPace), {-9});
    desk.Add(Drum(Snap(), Repeat("..X...X.", 16), kPace), {-14, 0.15, 0.4});
    desk.Add(Drum(Shaker(), Repeat("Xx", 64), kPace), {-19, 0.45, 0.1});
    return desk.Master("Music/Menu");
}

/// Four to the floor in A minor, at 140 beats a minute: a verse, a chorus, and a lighter verse that builds up again.
Sound RunSong() {
    constexpr Pace kPace{60.0 / 140 / 2};
    // Half the step puts 16 steps into a bar of the same length, so figures and rhythms at this
    // pace need 16 words or letters a bar.
    constexpr Pace kSixteenths{kPace.StepSeconds / 2};
    constexpr std::string_view kVerse = "A4 . A4 C5 . E5 . D5 | C5 . C5 A4 . C5 D5 . | E5 . E5 G5 . E5 . C5 | "
                                        "D5 - B4 . G4 . B4 .  | A4 . A4 C5 . E5 . D5 | C5 . C5 A4 . C5 D5 . | "
                                        "E5 . E5 G5 . A5 . G5 | D5 - - . D5 E5 G5 .";
    constexpr std::string_view kChorus = "A5 - - A5 - G5 A5 - | B5 - - G5 - D5 G5 -  | E5 - - G5 - C6 B5 - | "
                                         "A5 - - E5 - . E5 G5 | A5 - - A5 - G5 A5 C6 | B5 - - G5 - D5 G5 A5 | "
                                         "G5 - - E5 - G5 C6 - | B5 - - G#5 - E5 . .";
    const std::vector<std::string_view> verseChords = {"Am", "F", "C", "G", "Am", "F", "C", "G"};
    const std::vector<std::string_view> chorusChords = {"F", "G", "C", "Am", "F", "G", "C", "E"};
    const auto throughout = [&](std::string_view figure) {
        return Accompany(verseChords, figure) + Accompany(chorusChords, figure) + Accompany(verseChords, figure);
    };
    // Seven bars, which the one-bar fill completes to a section of eight.
    const std::string backbeat = Repeat("....X.......X...", 7);
    const std::string fill = "....X.....x.X.xX";
    // Eight bars of sixteenths: four silent, two with two claps each, one with eight soft ones,
    // and one with a clap on every step. With the two sections before it, that makes 24 bars.
    const std::string buildUp = Repeat(".", 64) + Repeat("....X...", 4) + Repeat("x.", 8) + "xxxxxxxxXxXxXXXX";

    Desk desk(kPace, 24);
    desk.AddWithEcho(Play(Lead, kVerse, kPace), {-2, 0, 0.15}, 0);
    desk.AddWithEcho(Play(Lead, kChorus, kPace), {-1, 0, 0.25}, 8);
    desk.Add(Play(Brass, Accompany(chorusChords, "3+4+5 - . 3+4+5 - . 3+4+5 ."), kPace), {-7, 0.3, 0.25}, 8);
    desk.AddWithEcho(Play(OctaveUp(Marimba), kVerse, kPace), {-2, 0, 0.3}, 16);
    desk.Add(Play(OctaveUp(Blip), throughout("3 4 5 3 4 5 3 4 5 3 4 5 3 5 4 5"), kSixteenths), {-12, -0.5, 0.25});
    desk.Add(Play(Pad, throughout(". 3+4+5 . 3+4+5 . 3+4+5 . 3+4+5"), kPace), {-10, 0.3, 0.35});
    desk.Add(Play(PunchyBass, throughout("0 . 2 . . 0 2 . 0 . 2 . . 0 2 1"), kSixteenths), {-3});
    // In eighths: 16 bars with four kicks each, four bars with two, then four bars with four
    // again, 192 steps in all.
    desk.Add(Drum(KickDrum(), Repeat("X.", 64) + Repeat("X...X...", 4) + Repeat("X.", 16), kPace), {-4});
    desk.Add(Drum(Clap(), backbeat + fill + backbeat + fill + buildUp, kSixteenths), {-5, 0, 0.25});
    desk.Add(Drum(HiHat(0.06), Repeat("Xx.x", 96), kSixteenths), {-20, -0.3});
    // These 128 steps cover only the first 16 bars, which leaves the last verse lighter.
    desk.Add(Drum(HiHat(0.22), Repeat(".X", 64), kPace), {-16, 0.3, 0.1});
    // One hit every 64 steps marks the start of each eight-bar section.
    desk.Add(Drum(Cymbal(), Repeat("X" + Repeat(".", 63), 3), kPace), {-15, -0.2, 0.2});
    return desk.Master("Music/Run");
}

} // namespace

std::vector<Sound> MakeMusic() {
    return {MenuSong(), RunSong()};
}

} // namespace Synth
