/*
 * Builds the list of named sound effects, each layered from foley noises, instruments and voices.
 * The Add functions mix the layers and hand the result to a Catalogue, which filters it, trims it
 * and sets its level before storing it. Levels within a mix therefore matter relative to each
 * other, not for how loud the finished sound is. Takes of one sound differ by the number passed to
 * their recipe, which picks pitches, voices or random seeds, so a rebuild repeats the same
 * choices.
 */
#include "foley.h"
#include "instruments.h"
#include "sound.h"
#include "voice.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {
namespace {

constexpr double kLoudnessDecibels = -13;
constexpr double kLoudnessWindow = 0.1;
/// Leaves room for the peaks that encoding adds.
constexpr double kCeilingDecibels = -3;

class Catalogue {
public:
    // Applies the smaller of two gains: the one that reaches the target loudness and the one that
    // puts the peak at the ceiling. A dull, even sound is thus set by its loudness, while a sharp
    // click stops at the ceiling and stays quieter. Both gains divide by a measurement of the
    // filtered signal, so it must not be silent. The filter and the trim come first because they
    // change what is measured.
    void Add(const std::string& name, const Signal& signal) {
        const Signal clean = signal.HighPass(35).Trimmed();
        const double gain = std::min(FromDecibels(kLoudnessDecibels) / clean.Loudness(kLoudnessWindow),
                                     FromDecibels(kCeilingDecibels) / clean.Peak());
        // The inner braces make a list of one signal, so effects have a single channel.
        m_Sounds.push_back({name, {clean * gain}});
    }

    /// Variations of one sound, numbered from 1. `make` counts its takes from 0.
    void AddTakes(const std::string& name, unsigned count, const std::function<Signal(unsigned take)>& make) {
        // Take 0 of "Run/Footstep" is stored as "Run/Footstep1". The recipe runs before this
        // returns, so it may capture the caller's locals by reference.
        for (unsigned take = 0; take < count; ++take)
            Add(name + std::to_string(take + 1), make(take));
    }

    const std::vector<Sound>& Sounds() const { return m_Sounds; }

private:
    std::vector<Sound> m_Sounds;
};

// One utterance, kept apart from the voice so that the crowd can share a list of lines. Sounds is
// a view, so its text must outlive the line; the tables here use string literals.
struct Line {
    std::string_view Sounds;
    double Seconds;
    Contour Melody;

    Signal SaidBy(const Voice& voice) const { return voice.Say(Sounds, Seconds, Melody); }
};

// The table below fills these fields by position, so a new or moved field has to be matched in
// every entry.
struct Character {
    std::string Name;
    Voice Throat;
    Line Taunt;
    Line KickShout;
    Signal Signature; ///< Accompanies the taunt.
    // Scales the bands of the swing's whooshes and, cut to a whole number, also seeds the smacks.
    // Changing it therefore alters the slap's random details as well as the pitch of the air.
    double SwingHertz;
    std::function<Signal(unsigned take)> Hit; ///< What this character's blows add to a plain smack.
};

// One entry for each playable set of sounds. The name becomes a folder in the sound names, and Hit
// is called with takes 0 to 3 for the slaps and again with 0 for the kick, so its formulas must
// suit that range. The first entry's boing, for example, climbs through 420, 470, 520 and 570 Hz.
std::vector<Character> Characters() {
    return {
        {"Kid",
         {.Pitch = 290, .Size = 0.78},
         {"wuuu huuuuu", 0.62, {1, 1.5, 1.2, 1.9, 1.8, 1.3}},
         {"yyaaaaaa", 0.5, {1.1, 1.5, 1.55, 1.3}},
         Play(Whistle, "G5 C6 -", {0.07}) * 0.25,
         1500,
         [](unsigned take) { return Boing(420 + 50 * take, 0.2) * 0.18; }},
        {"Boxer",
         {.Pitch = 105, .Size = 1.08, .Breath = 0.2, .Growl = 0.45},
         {"h^^  h^^  haaaa", 0.75, {1.2, 1, 1.25, 1, 1.5, 1.1}},
         {"huu^^aaaa", 0.55, {1, 1.4, 1.6, 1.2}},
         Drum(Clang(1180, 0.9), "XX", {0.16}) * 0.35,
         750,
         [](unsigned take) { return Thump(78 + 7 * take, 0.26) * 0.9; }},
        {"Surfer",
         {.Pitch = 175, .Size = 0.95, .Breath = 0.25},
         {"yeeeaa huuuuu", 0.8, {1, 1.4, 1.2, 2.1, 2, 1.4}},
         {"wwooooaa", 0.55, {1, 1.5, 1.7, 1.4}},
         Play(Ukulele, "C4 E4 G4 C5 - - - - - - - -", {0.025}) * 0.3,
         1100,
         [](unsigned take) { return Splash(take) * 0.55; }},
        {"Pirate",
         {.Pitch = 118, .Size = 1.05, .Breath = 0.3, .Growl = 0.9},
         {"yaaaarrrr", 0.75, {1, 1.45, 1.35, 1.15, 0.85}},
         {"yoo hoooo", 0.55, {1.3, 1.1, 1.6, 1.2}},
         Clang(2100, 0.7) * 0.25,
         900,
         [](unsigned take) { return Knock(310 + 35 * take) * 0.7 + Clang(1500 + 130 * take, 0.25) * 0.2; }},
        {"Ninja",
         {.Pitch = 215, .Size = 0.9, .Breath = 0.35, .Growl = 0.2},
         {"hwaaa  haa", 0.55, {1.2, 1.9, 1.6, 1.7, 1.2}},
         {"haii yaaaa", 0.55, {1.1, 1.3, 1.2, 1.9, 1.5}},
         Clang(196, 1.6) * 0.4,
         2400,
         [](unsigned take) { return Knock(880 + 90 * take) * 0.5 + Whoosh({6000, 2500}, 0.1, take) * 0.35; }},
        {"Robot",
         {.Pitch = 110, .Breath = 0, .Metal = 1},
         {"ree ii  oooo", 0.7, {1, 1, 1, 1, 1.5, 1.5, 1.5}},
         {"aauu^^rr", 0.5, {1, 1.5, 2}},
         Play(Blip, "C6 G6 E6 C7", {0.05}) * 0.3,
         1800,
         [](unsigned take) { return Clang(430 + 55 * take, 0.35) * 0.5 + Zap(240 + 30 * take, 0.2) * 0.3; }},
    };
}

// Derives a character's whole set from its entry: four slaps, a miss, a taunt, a kick and the
// kick's impact. The number of slaps follows from the number of coin scores, so a further score
// adds a further slap.
void AddCharacter(Catalogue& catalogue, const Character& character) {
    // Every slap earns a coin, which chimes just after it.
    constexpr std::array kCoinScores = {"G6 C7", "A6 D7", "C7 E7", "D7 G7"};
    const std::string folder = "Characters/" + character.Name + "/";
    const double swing = character.SwingHertz;

    catalogue.AddTakes(folder + "Slap", kCoinScores.size(), [&](unsigned take) {
        // The number given to Smack is a seed. Smack uses it and the next two for its noises, so
        // steps of 7 keep the takes from sharing any: a swing of 1500 gives 1500 to 1502, then
        // 1507 to 1509.
        const Signal blow = (Smack(static_cast<unsigned>(swing) + take * 7) + character.Hit(take)).Driven(1.4);
        // The chime is added after the drive and the room, so it is neither distorted with the
        // blow nor blurred by the echo.
        return blow.InRoom(0.12, 0.3) + Play(Bell, kCoinScores[take], {0.045}).Delayed(0.09) * 0.08;
    });
    // The air rises and falls again as the hand passes: for a swing of 1500 the band goes from 750
    // to 2100 Hz and back.
    catalogue.Add(folder + "Miss", Whoosh({swing * 0.5, swing * 1.4, swing * 0.5}, 0.24));
    catalogue.Add(folder + "Taunt", (character.Taunt.SaidBy(character.Throat) + character.Signature).InRoom(0.12, 0.5));
    // Unlike the miss, this one keeps rising, from 300 to 2400 Hz for a swing of 1500, and leaves
    // the release to the impact.
    const Signal windUp = Whoosh({swing * 0.2, swing * 0.6, swing * 1.6}, 0.8);
    catalogue.Add(folder + "Kick", (character.KickShout.SaidBy(character.Throat) + windUp * 0.35).InRoom(0.2, 0.8));
    // Shares its smack seed and Hit(0) with the first slap, so both sound like the same character,
    // but adds a blast and is driven harder.
    const Signal impact = Smack(static_cast<unsigned>(swing)) + character.Hit(0) * 1.5 + Blast(0.7) * 0.7;
    catalogue.Add(folder + "KickHit", impact.Driven(2.2).InRoom(0.25, 1));
}

// Gives the enemies their voices and body noises. Three voices serve them all, so the spoken sets
// get their variety from pairing lines with voices.
void AddEnemies(Catalogue& catalogue) {
    const std::array<Voice, 3> crowd = {{{.Pitch = 150, .Growl = 0.2},
                                         {.Pitch = 235, .Size = 0.85, .Breath = 0.2},
                                         {.Pitch = 112, .Size = 1.1, .Growl = 0.5}}};
    // Makes one take for each line and deals the voices out in rotation. The eight grunts use
    // voices 0, 1, 2, 0, 1, 2, 0, 1, so reordering the lines also changes who says them.
    const auto addLines = [&](const std::string& name, double delay, const std::vector<Line>& lines) {
        catalogue.AddTakes(name, lines.size(), [&](unsigned take) {
            return lines[take].SaidBy(crowd[take % crowd.size()]).Delayed(delay).InRoom(0.08, 0.3);
        });
    };

    // A grunt starts with its slap, and waits until the crack has been heard.
    addLines("Enemies/Grunt", 0.06,
             {{"aauu", 0.24, {1.5, 1.6, 1}},
              {"aaouw", 0.26, {1.3, 1.7, 1.1}},
              {"uuuf", 0.24, {1.6, 1.3, 0.9}},
              {"o^^f", 0.22, {1.7, 1.4, 1}},
              {"aaii", 0.22, {1.3, 1.8, 1.5}},
              {"^^^h", 0.2, {1.6, 1.3, 0.9}},
              {"waaa", 0.27, {1.2, 1.9, 1.3}},
              {"ooii", 0.23, {1.2, 1.6, 1.2}}});
    addLines("Enemies/Taunt", 0,
             {{"heeeeii", 0.42, {1.3, 1.8, 1.7, 1.2}},
              {"ooooii", 0.36, {1.1, 1.6, 1.5, 1.1}},
              {"rrraaaa", 0.48, {0.9, 1.3, 1.6, 1.3}}});
    addLines("Enemies/Death", 0.04,
             {{"waaaoou", 0.5, {1.8, 2, 1.4, 0.8}},
              {"aaiiii", 0.42, {1.4, 2, 1.7, 1}},
              {"o^^^^h", 0.45, {1.7, 1.5, 1.1, 0.7}}});

    // Indexes the crowd directly, without wrapping, which holds as long as there are no more takes
    // than voices.
    catalogue.AddTakes("Enemies/Leap", 2, [&](unsigned take) {
        return crowd[take].Say("h^^a", 0.2, {1.2, 1.7}) * 0.6 + Boing(260 + 50 * take, 0.4) * 0.5 +
               Whoosh({500, 1700, 900}, 0.4, take) * 0.7;
    });
    catalogue.AddTakes("Enemies/Scream", 2, [&](unsigned take) {
        // Leaps up to 2.5 and then sinks steadily. The second take uses the voice with a pitch of
        // 235 instead of 150, and the factor of 0.8 brings its melody down to make up for part of
        // that.
        const Contour melody = Contour{1.7, 2.5, 2.4, 2.25, 2.05, 1.8, 1.5}.Wobbling(7, 0.04) * (take == 0 ? 1 : 0.8);
        const Signal scream = crowd[take].Say("waaaaaaaaaaaoou", 1.9, melody);
        // The silence is put in front after the filter and the shape, so that these follow the
        // scream itself.
        return scream.LowPass({7000, 1500}).Shaped({1, 0.7, 0.3}).Delayed(0.1).InRoom(0.25, 1);
    });
    const Signal wind = Noise(4).BandPass(Contour{1500, 1000, 750, 600, 450}.Wobbling(2.6, 0.2), 2.5).LowPass(3000);
    catalogue.Add("Enemies/Wind", wind.Faded(0.25, 2));
    catalogue.Add("Enemies/Dive", Tone(Wave::Sine, {1900, 1500, 1050, 550}, 0.6).Faded(0.12, 0.08));
    catalogue.AddTakes("Enemies/Landing", 2, [](unsigned take) {
        // The second, weaker thump comes 0.2 seconds after the first, as a small rebound.
        const Signal bounces = Thump(62 + 9 * take, 0.45) + Thump(85, 0.25).Delayed(0.2) * 0.4;
        return (bounces * 0.7 + Smack(take).LowPass(2500) + Rubble(0.3, take) * 0.45).Driven(1.8).InRoom(0.15, 0.5);
    });
}

// Makes the sounds of the runner, the traps and the scenery.
void AddRun(Catalogue& catalogue) {
    catalogue.AddTakes("Run/Footstep", 4, [](unsigned take) {
        // Moves the band by 170 Hz a take, through 900, 1070, 1240 and 1410 Hz, while the take
        // also seeds the noise. Steps played in a row thus differ in both colour and grain.
        const Signal sole = Noise(0.08, take).BandPass(900 + 170 * take, 1.2).Struck(0.003);
        return Thump(115 + 9 * take, 0.09) * 0.5 + sole * 1.6;
    });

    const Signal liftOff = Tone(Wave::Saw, {130, 260, 523}, 0.45).LowPass({400, 4000}, 2).Faded(0.03, 0.25);
    const Signal climb = Play(Blip, "C5 E5 G5 C6 E6 G6", {0.04});
    catalogue.Add("Run/Booster", (liftOff * 0.35 + climb * 0.45 + Whoosh({600, 3500, 5000}, 0.6)).InRoom(0.2, 0.6));

    const Signal flames = Noise(5).BandPass(Contour{1300, 900, 700}.Wobbling(9.33, 0.3), 1.5).LowPass(3500);
    // Six single notes lead to a chord that is held for five steps, or 0.25 seconds, while the
    // flames burn on well after it.
    const Signal powerUp = Play(Lead, "A4 C5 E5 A5 C6 E6 A5+E6 - - - -", {0.05});
    catalogue.Add("Run/Combo", powerUp.InRoom(0.3, 1) * 0.6 + Blast(0.5) * 0.3 + flames.Faded(0.3, 2.5) * 0.8);

    // Starts a quarter of a second late, so that the blow is heard before the stars circle.
    const Signal stars = Play(Whistle, "E6 G6 E6 G6 D6 G6 C6", {0.08}).Shaped({1, 0.3}).Delayed(0.25);
    catalogue.Add("Run/Death",
                  (Smack(3) + Thump(65, 0.5) * 0.6 + Boing(190, 0.7) * 0.6 + stars * 0.3).InRoom(0.2, 0.7));
    catalogue.AddTakes("Run/TrapHit", 2, [](unsigned take) {
        return (Clang(340 + 75 * take, 1) + Thump(85, 0.25) * 0.4 + Smack(take) * 0.4).Driven(2).InRoom(0.15, 0.5);
    });
    catalogue.Add("Run/PlateSpring", (Knock(240) + Clang(620, 0.25) * 0.4 + Boing(210, 0.8)).InRoom(0.15, 0.5));

    Signal beeps = Knock(700) * 0.8;
    // The gaps shrink from 0.26 to 0.09 seconds, and the same times set the pitch, which climbs
    // from 1320 Hz to about 1690 Hz. Moving a beep therefore also retunes it.
    for (const double time : {0.0, 0.26, 0.47, 0.63, 0.75, 0.84})
        beeps.Add(Tone(Wave::Square, 1320 + 440 * time, 0.06).LowPass(3500).Faded(0.003, 0.015) * 0.5, time);
    catalogue.Add("Run/BombBeep", beeps);
    catalogue.Add("Run/Explosion", (Blast(1.7, 2) + Rubble(0.9, 9).Delayed(0.15) * 0.2).InRoom(0.25, 1.2));
    catalogue.AddTakes("Run/Bricks", 3, [](unsigned take) {
        // Rubble seeds its 26 pieces with consecutive numbers from the one it is given. Steps of
        // 40 keep the takes apart: 0 to 25, 40 to 65 and 80 to 105.
        return (Blast(0.3, take) * 0.7 + Rubble(0.55, 40 * take)).Driven(1.5).InRoom(0.15, 0.5);
    });
    // A length of 0 still sounds, because both instruments add a fixed ring of their own.
    catalogue.Add("Run/PlatformTick", Marimba(Hertz("G5"), 0) + Bell(Hertz("G6"), 0) * 0.3);
}

// An instrument for Play that sags by 2 percent and whose filter opens and closes like a hand over
// the horn. The wobble deepens with the length of the note: 0.0056 for a step of 0.28 seconds, but
// 0.0168 for the last note of the losing tune, which is held for three.
Signal MutedTrombone(double hertz, double seconds) {
    const Signal horn = Tone(Wave::Saw, Contour{hertz, hertz * 0.98}.Wobbling(6, 0.02 * seconds), seconds);
    return horn.LowPass({350, 1500, 1100, 700, 400}, 3).Faded(0.02, 0.08);
}

void AddJingles(Catalogue& catalogue) {
    constexpr Pace kFanfare{0.105};
    const Signal horns = Play(Brass, "G4 C5 E5 E5+G5 - C5+E5 F5+A5 - G5+B5 - E5+G5+C6 - - - - - -", kFanfare);
    const Signal bass = Play(RoundBass, ". . . C3 - - F3 - G3 - C3 - - - - - -", kFanfare);
    // Step 10 is where horns and bass reach their final chord, 1.05 seconds in. If the scores
    // above gain or lose a step before it, this number has to move too.
    const Signal confetti = (Cymbal() * 0.9 + KickDrum() * 0.8 + Coins(9, 0.8) * 0.5).Delayed(kFanfare.TimeOf(10));
    catalogue.Add("Jingles/Win", (horns * 0.5 + bass * 0.5 + confetti).InRoom(0.25, 1.2));
    catalogue.Add("Jingles/Lose", Play(MutedTrombone, "D4 C#4 C4 B3 - -", {0.28}).Delayed(0.1).InRoom(0.15, 0.7));

    const Signal harp = Play(Bell, "C5 E5 G5 C6 E6 G6 C7 - - -", {0.06});
    // A single chord of 0.9 seconds that swells from nothing and dies away again beneath the harp.
    const Signal glow = Play(Pad, "C4+G4+C5+E5", {0.9}).Shaped({0, 1, 0});
    catalogue.Add("Jingles/Revive", (harp + glow * 0.6 + Whoosh({500, 5000}, 0.7) * 0.5).InRoom(0.35, 1.2));

    const Signal taDa = Play(Brass, "D5+G5 . E5+G5+C6 - - - - - -", {0.075});
    // The delay of 0.15 seconds equals two steps of 0.075, so the coins fall together with the
    // second chord.
    const Signal sparkle = (Coins(10, 0.7, 1) + Cymbal() * 0.6).Delayed(0.15);
    catalogue.Add("Jingles/Unlock", (taDa * 0.45 + sparkle * 0.7).InRoom(0.3, 1.1));
    catalogue.Add("Jingles/ClaimSmall", (Coins(6, 0.35, 2) + Play(Marimba, "G5 C6", {0.08}) * 0.6).InRoom(0.2, 0.6));
    const Signal jackpot = Play(Marimba, "C5 E5 G5 C6 E6 C6+G6", {0.07});
    catalogue.Add("Jingles/ClaimBig", (Coins(24, 1.2, 3) + jackpot * 0.5).InRoom(0.25, 0.9));
}

// A short bubble that glides between two pitches, with a light knock an octave above the final
// one. The direction carries the meaning: a click rises from 380 to 880 Hz, and going back falls
// from 800 to 440 Hz.
Signal Pop(double fromHertz, double toHertz) {
    const Signal bubble = Tone(Wave::Sine, Contour::Settling(fromHertz, toHertz, 0.015), 0.13).Struck(0.002);
    return bubble + Knock(toHertz * 2) * 0.2;
}

void AddInterface(Catalogue& catalogue) {
    catalogue.Add("Interface/Click", Pop(380, 880));
    catalogue.Add("Interface/Back", Pop(800, 440));
    catalogue.Add("Interface/Toggle", Knock(1050) * 0.6 + Knock(1570).Delayed(0.05));
    catalogue.Add("Interface/Swish", Whoosh({700, 2600, 3200}, 0.22));
    catalogue.Add("Interface/Countdown", Knock(990) + Blip(Hertz("A5"), 0.1) * 0.5);
    catalogue.Add("Interface/Coin", Play(Bell, "G6 C7", {0.06}));
    // The score opens with a rest, which leaves the first step to the pop.
    catalogue.Add("Interface/Badge", (Pop(500, 1050) + Play(Bell, ". E6 A6 -", {0.07}) * 0.6).InRoom(0.2, 0.6));
    // Each pair of notes lies a semitone apart, and the clash makes the sound read as a no. The
    // low pass keeps it dull.
    catalogue.Add("Interface/Refuse", Play(Lead, "D#3+E3 - . A#2+B2 - - -", {0.05}).LowPass(1600));

    const Signal till = Rubble(0.06, 5).HighPass(1500) * 0.7 + Play(Bell, ". C7+E7 - -", {0.07}) * 0.4;
    catalogue.Add("Interface/Purchase", (till + Play(Blip, "C5 E5 G5 C6 -", {0.05}) * 0.6).InRoom(0.2, 0.6));
}

} // namespace

// The order of the calls is the order of the list. The return type is a value, so the sounds are
// copied out before the catalogue goes away.
std::vector<Sound> MakeEffects() {
    Catalogue catalogue;
    for (const Character& character : Characters())
        AddCharacter(catalogue, character);
    AddEnemies(catalogue);
    AddRun(catalogue);
    AddJingles(catalogue);
    AddInterface(catalogue);
    return catalogue.Sounds();
}

} // namespace Synth
