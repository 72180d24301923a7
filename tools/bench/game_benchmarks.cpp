/*
 * Plays the real game through TimedGame and reports how long its frames take. The Frame and Logic
 * scenarios share MeasureRun, which looks for a seed that wins, then plays that run again with the
 * clock on. The First scenarios each start a new game and report the slowest frame around
 * something that has not happened in it before, since a median would hide a single stall.
 */
#include "game_benchmarks.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/serialization/field_list.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/objects/trap_bomb_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "timed_game.h"

#include <algorithm>

using namespace Engine;
using namespace Gameplay;

namespace Bench {
namespace {

constexpr std::uint64_t kSeedsTried = 8;
constexpr int kLevelsBuilt = 20;
/// For how many frames the effects of a slap or a blast keep appearing.
constexpr int kAftermath = 30;

using Preparation = std::function<void(TimedGame&)>;

bool HasWon(TimedGame& game) {
    return game.Driver().TopScreenName() == "WinScreen";
}

/// The pilot often dies in a busy level. Undrawn runs are quick, and go just as drawn ones do.
std::uint64_t FindWinningSeed(const Preparation& prepare) {
    for (std::uint64_t seed = 0; seed < kSeedsTried; ++seed) {
        TimedGame game(std::nullopt, seed);
        prepare(game);
        game.Driver().Run(kPlayWell);
        if (HasWon(game))
            return seed;
    }
    return 0;
}

// `prepare` runs on every trial game and again on the measured one, so it must bring each new game
// to the same state. The trials are over before the measured game is constructed.
void MeasureRun(benchmark::State& state, std::optional<int> samples, const Preparation& prepare) {
    TimedGame game(samples, FindWinningSeed(prepare));
    prepare(game);
    state.counters["enemies"] = game.Driver().Service<LevelDirector>()->GetRunStatistics().TotalEnemies;
    game.Time(kPlayWell).Report(state);
    state.counters["won"] = HasWon(game);
}

void MeasureFrames(benchmark::State& state, Theme theme, int samples) {
    MeasureRun(state, samples, [&](TimedGame& game) {
        game.Driver().Run(kReachMenu);
        game.ChooseCharacter(theme.Character);
        game.ChooseBusiestLevel();
    });
}

void MeasureLogic(benchmark::State& state, int crowding) {
    MeasureRun(state, std::nullopt, [&](TimedGame& game) {
        game.Driver().Run(kReachMenu);
        // The level is chosen first because ChangeLevel edits the settings of the current level.
        game.ChooseBusiestLevel();
        game.ChangeLevel([&](Settings::LevelSettings& level) {
            // With a crowding of 10 there are ten times the lines at a tenth of the spacing, so
            // they take up about the same stretch of road.
            level.EnemyLineCountFromTo *= crowding;
            level.EnemySpacingFromTo /= static_cast<float>(crowding);
        });
    });
}

void MeasureScreens(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    state.counters["menu_ms"] = game.Time("seconds:3").Percentile(0.5);
    // The dialog opens outside Time, so that only its steady frames go into the median.
    game.Driver().Run("tap:m_OptionsButton wait:OptionsScreen");
    state.counters["dialog_ms"] = game.Time("seconds:3").Percentile(0.5);
}

/// Each build is timed with the frame that first shows it.
void MeasureLevelBuilding(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    FrameTimes builds;
    for (int i = 0; i < kLevelsBuilt; ++i) {
        // One entry spans a whole build, however many frames the driver steps for it. From the
        // second round on the player is already at the last level, so ChooseBusiestLevel adds 0
        // levels and just builds again.
        builds.BeginFrame();
        game.ChooseBusiestLevel();
        game.Driver().Step();
        builds.EndFrame();
    }
    state.counters["median_ms"] = builds.Percentile(0.5);
    state.counters["worst_ms"] = builds.Worst();
}

/// Counts the frame in which something first happens, and its aftermath.
std::function<bool()> FromTheFirst(std::function<bool()> happens) {
    // `seen` is 0 until `happens` first holds. That frame makes it 1 and counts, as do the next
    // 29; from the 31st on the answer is false. `happens` is not asked again after the first time,
    // so an effect that ends early does not cut the aftermath short.
    return [happens = std::move(happens), seen = 0]() mutable {
        if (seen == 0 && !happens())
            return false;
        return ++seen <= kAftermath;
    };
}

void MeasureFirstDialog(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    state.counters["worst_ms"] = game.Time("tap:m_OptionsButton wait:OptionsScreen").Worst();
}

void MeasureFirstSlap(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    const auto level = game.Driver().Service<LevelDirector>();
    state.counters["worst_ms"] =
        game.Time(kPlayWell, FromTheFirst([&] { return level->ClappedEnemycount() > 0; })).Worst();
}

void MeasureFirstBomb(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    game.ChooseBusiestLevel();
    game.ChangeLevel([](Settings::LevelSettings& level) {
        // Leaves bombs as the level's only gameplay objects, so that no other kind is met first.
        std::erase_if(level.GameplayObjects, [](const Settings::LevelGameplayObject& object) {
            return object.GameObjectID.GetSettings()->Name() != "Bomb";
        });
    });

    // Gathered after ChangeLevel, which builds the level anew; bombs found earlier would belong to
    // the old one. The particle field is looked up by its serialized name, so renaming it in
    // TrapBombController means changing this string too.
    std::vector<Ref<ParticleSystem>> blasts;
    for (const Ref<TrapBombController>& bomb : Scenes::FindComponents<TrapBombController>())
        blasts.push_back(*FieldList::Of(*bomb).Find<Ref<ParticleSystem>>("m_ExplosionParticles"));
    const auto explodes = [&] {
        return std::ranges::any_of(blasts, [](const auto& blast) { return blast->IsAlive(); });
    };
    state.counters["worst_ms"] =
        game.Time("tap:m_StartGamePointerListener steer:badly", FromTheFirst(explodes)).Worst();
}

/// Whatever else is met for the first time, up to the win screen.
void MeasureFirstRun(benchmark::State& state) {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    state.counters["worst_ms"] = game.Time(fmt::format("{} seconds:2", kPlayWell)).Worst();
}

} // namespace

void AddGameBenchmarks() {
    // Zero samples are labelled 1x, hence the max: the names run from Frame/Street/1x to
    // Frame/Neon/4x.
    for (const int samples : {0, kDefaultSamples}) {
        for (const Theme& theme : kThemes)
            Add(fmt::format("Frame/{}/{}x", theme.Name, std::max(samples, 1)), &MeasureFrames, theme, samples);
    }
    Add("Frame/Screens/4x", &MeasureScreens);
    for (const int crowding : {1, 10})
        Add(fmt::format("Logic/{}xEnemies", crowding), &MeasureLogic, crowding);
    Add("NextLevel", &MeasureLevelBuilding);
    Add("First/Dialog", &MeasureFirstDialog);
    Add("First/Slap", &MeasureFirstSlap);
    Add("First/Bomb", &MeasureFirstBomb);
    Add("First/Run", &MeasureFirstRun);
}

} // namespace Bench
