/*
 * Lets random input loose on the whole game, once per seed, and checks that a run can still be
 * started afterwards. The constructor turns the seed into launch options, and two seeds of three
 * first play a launch that saves a rich player. The test then makes two launches on the same data,
 * noting the top screen in every frame.
 */
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "game/monetisation/offers/active_offers_storage.h"
#include "game/shell/debug/service_key_view.h"
#include "stress/stress_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>
#include <string>
#include <string_view>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kFramesBetweenPictures = 500;

/// The seed also picks the machine and the player, by periods that share no factor.
class Monkey : public StressTest, public testing::WithParamInterface<int> {
protected:
    Monkey() {
        constexpr Vector2Int kSizes[] = {{540, 960}, {360, 800}, {768, 1024}, {200, 200}, {960, 540}};
        constexpr int kFrameRates[] = {30, 60, 15, 144, 60, 10, 30};
        // Seed 9, for example, gets 960 by 540 (9 % 5 = 4), 15 frames per second (9 % 7 = 2), the
        // offscreen output (9 % 4 = 1) and an untouched player (9 % 3 = 0).
        const Vector2Int size = kSizes[GetParam() % std::size(kSizes)];
        m_Options.Launch.Seed = GetParam();
        m_Options.Launch.Screen = {.Width = size.x, .Height = size.y};
        m_Options.FramesPerSecond = kFrameRates[GetParam() % std::size(kFrameRates)];
        if (GetParam() % 4 == 1)
            m_Options.Launch.Output = App::Output::Offscreen;
    }

    void LeaveAVeteransData() {
        Play("wait:MainMenuScreen");
        Common().AddCoins(1'000'000);
        Common().AddLevel(GetParam());
        Player().Save();
        Demo::SpecialOffers::PlayerPrefsActiveSpecialOffersStorage("Special_Offers")
            .Save({.ActiveOffers = {{"offer_tip_jar", DateTime::UtcNow()}}});
        Orvalis::Game::Service::ServiceKeyView::SetTesterOn(GetParam() % 3 == 2);
        Quit();
    }

    void Observe() {
        m_Screens.insert(Game().TopScreenName());
        if (m_Options.Launch.Output == App::Output::Offscreen && Time::Frame() % kFramesBetweenPictures == 0)
            Graphics::Screenshot();
    }

    std::set<std::string> m_Screens;
};

TEST_P(Monkey, BreaksNothingAndLeavesAWayBackToARun) {
    if (GetParam() % 3 != 0)
        LeaveAVeteransData();

    // The first launch is closed wherever the monkey stops, and the second starts from what that left behind.
    for (const std::string_view ending : {std::string_view(), kStartRun}) {
        Game().OnFrame = [this] { Observe(); };
        Play(fmt::format("monkey:{}", Amount(1'500, 5'000)));
        Play(ending);
        Quit();
        m_Options.Launch.Seed += 1'000;
        // An odd seed moves the second launch on by as many days as its number, 7 for seed 7; an
        // even one stays on the same day.
        m_Options.Launch.VirtualStart = m_Options.Launch.VirtualStart->AddDays(GetParam() % 2 * GetParam());
    }
    fmt::print("Screens seen: {}\n", fmt::join(m_Screens, " "));
}

// The larger amount is 3 * 5 * 7, so its seeds meet each mix of player, screen size and frame rate
// exactly once.
INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(0, Amount(3, 105)));

} // namespace
