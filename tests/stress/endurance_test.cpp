#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/gameplay/run/gameplay_director.h"
#include "stress/stress_test.h"
#include "support/heap.h"

#include <fmt/format.h>

#include <string>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kFirstEndlessLevel = 5;
constexpr const char* kOneCharacterOfEachTheme[] = {"Surfer", "Ninja", "Kid"};

class Endurance : public StressTest {
protected:
    struct Usage {
        double Components;
        double Megabytes;
    };

    /// Plays the same levels in each theme, and measures back in the menu.
    Usage PlayALap() {
        for (const std::string name : kOneCharacterOfEachTheme) {
            const auto character = Assets::Load<Settings::PlayerCharacterSettings>("Settings/PlayerCharacters/" + name);
            Common().AddLevel(kFirstEndlessLevel - Common().Level());
            // The change of character lays out the theme's first level, after a run whose draws differ.
            LayOutFromTheSameSeed([&] {
                const auto director = Game().Service<Gameplay::GameplayDirector>();
                director->SetPlayerCharacter(Settings::PlayerCharacterSettingsID(character->GetGuid())).Forget();
            });
            for (int level = 0; level < Amount(1, 10); ++level)
                PlayALevel();
        }
        Play("seconds:5");
        const Usage usage{static_cast<double>(Scenes::FindComponents<Component>(Inactive::Include).size()),
                          HeapMegabytes()};
        fmt::print("After {} levels: {} components, {:.2f} MB of heap\n", m_Levels, usage.Components, usage.Megabytes);
        return usage;
    }

    void PlayALevel() {
        Play(kStartRun);
        if (IsLongRun())
            Graphics::Screenshot();
        Play("steer:well");

        // The next level is laid out on the way back. Alike in every lap, it asks no more of the pools than before.
        ++m_Levels;
        LayOutFromTheSameSeed([] {});
    }

    /// Whatever `start` sets off is laid out on the way back to the menu, from a seed that each lap repeats.
    template <class Start>
    void LayOutFromTheSameSeed(Start start) {
        const auto reseed = [this] { Random() = RandomStream(m_Levels % Amount(1, 10)); };
        reseed();
        Game().OnFrame = reseed;
        start();
        Play("back:menu");
        Game().OnFrame = nullptr;
    }

    int m_Levels = 0;
};

TEST_F(Endurance, ObjectsAndMemoryAreFlatAfterTheFirstLapOfTheThemes) {
    m_Options.FramesPerSecond = 20;
    if (IsLongRun())
        m_Options.Launch.Output = App::Output::Offscreen;
    Play("back:menu");

    const Usage first = PlayALap();
    const Usage second = PlayALap();
    Usage last = second;
    for (int lap = 2; lap < Amount(3, 7); ++lap)
        last = PlayALap();

    // The second lap may still find a pool short by a few, for the level that the first one began with. From then on
    // every lap lays out the same levels, so a single object left behind by a run shows.
    EXPECT_LT(second.Components, first.Components * 1.01);
    EXPECT_EQ(last.Components, second.Components);
    EXPECT_LT(last.Megabytes, first.Megabytes * 1.05);
}

} // namespace
