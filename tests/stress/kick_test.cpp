#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/display.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "stress/stress_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>

using namespace Engine;
using namespace Testing;
using Gameplay::GameplayState;

namespace {

/// From the finish line on, the player starts pressing at a moment up to this late, presses for up to this long, and
/// the run may then take this long to end.
constexpr float kLatestStart = 8;
constexpr float kLongestPressing = 4;
constexpr double kLongestEnding = 20;
constexpr float kPressesPerSecond = 3;

/// The keys that kick and reset the final enemy come up most; the others steer, give the run up or do nothing.
constexpr std::pair<int, Key> kKeyShares[] = {{38, Key::K},         {38, Key::U},     {8, Key::A},
                                              {8, Key::RightArrow}, {6, Key::Return}, {2, Key::Escape}};
constexpr float kTapChance = 0.05f;

/// Runs from the finish line on. The seed picks the frame rate and the moments at which the player presses keys and
/// taps.
class Kick : public StressTest, public testing::WithParamInterface<int> {
protected:
    Kick() {
        constexpr int kFrameRates[] = {30, 60, 15, 20};
        m_Options.Launch.Seed = GetParam();
        m_Options.FramesPerSecond = kFrameRates[GetParam() % std::size(kFrameRates)];
    }

    GameplayState State() { return Game().Service<Gameplay::GameplayDirector>()->GetGameplayState(); }

    void ReachTheFinishLine() {
        Play(kStartRun);
        const auto level = Game().Service<Gameplay::LevelDirector>();
        Game().Service<Gameplay::PlayerController>()->SetPosition(kForward *
                                                                  (level->GetLevelDimensions().RoadLength() - 1));
        Play("state:BonusStage");
    }

    /// Until the menu is back, where a tap could start the next run.
    void PressAtRandom() {
        const double start = Time::Realtime() + m_Random.Range(0.0f, kLatestStart);
        const double end = start + m_Random.Range(0.0f, kLongestPressing);
        const float chance = kPressesPerSecond * static_cast<float>(Game().FrameTime());
        while (Time::Realtime() < end && Game().TopScreenName() != "MainMenuScreen") {
            if (Time::Realtime() >= start && m_Random.Value() < chance)
                PressSomething();
            Game().Step();
        }
    }

    void PressSomething() {
        if (m_Random.Value() < kTapChance) {
            Input::InjectClick(Display::Size() * Vector2{m_Random.Value(), m_Random.Value()});
            return;
        }
        int percent = m_Random.Range(0, 100);
        const Key key =
            std::ranges::find_if(kKeyShares, [&](const auto& share) { return (percent -= share.first) < 0; })->second;
        ++m_Presses[fmt::format("{} in {}", EnumName(key), EnumName(State()))];
        Input::InjectKeyStroke(key);
    }

    RandomStream m_Random{static_cast<std::uint64_t>(GetParam())};
    std::map<std::string, int> m_Presses;
};

TEST_P(Kick, EndsOnTheWinScreenOrInTheMenuWhateverIsPressedWhen) {
    Play("back:menu");
    std::map<std::string, int> endings;
    for (int run = 0; run < Amount(10, 25); ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        const int level = Common().Level();
        bool isWon = false;
        Game().OnFrame = [&] { isWon = isWon || Game().TopScreenName() == "WinScreen"; };

        ReachTheFinishLine();
        PressAtRandom();
        Game().RunUntil(
            [&] {
                const std::string screen = Game().TopScreenName();
                return (screen == "WinScreen" && State() == GameplayState::KickedGuyLanded) ||
                       screen == "MainMenuScreen";
            },
            "the win screen or the menu", kLongestEnding);
        ++endings[Game().TopScreenName()];

        Play("back:menu");
        Game().OnFrame = nullptr;
        EXPECT_EQ(Common().Level(), level + (isWon ? 1 : 0)) << "a win pays, and nothing else does";
    }
    fmt::print("Endings: {}\nPresses: {}\n", endings, m_Presses);
}

INSTANTIATE_TEST_SUITE_P(Seed, Kick, testing::Range(0, Amount(3, 12)));

} // namespace
