/*
 * Runs start-up and the loss of the internet with real requests to servers on the loopback
 * interface. The fixture's constructor names its site as the probe's target before the game
 * starts, and the tests take that site down or bring it up to steer what the game believes. A
 * readable Date header is what counts as an answer, and it also sets the game's clock.
 */
#include "engine/assets/asset_files.h"
#include "engine/scene/scene.h"
#include "game/shell/services/server_time_service.h"
#include "support/loopback_site.h"
#include "support/play_test.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

using namespace Engine;
using Orvalis::Game::Service::ServerTimeService;

namespace {

void AddDatedPage(httplib::Server& server) {
    server.Get("/", [](auto&, auto& response) { response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT"); });
}

/// The game with the real HTTP client.
class Connection : public Testing::PlayTest {
protected:
    Connection() {
        m_Options.Launch.Online = true;
        // Frames take no real time by themselves, but the network does.
        Game().OnFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        // m_Site is a member and so already constructed when this body runs, which makes its
        // address available for the settings.
        AssetFiles::AddText("Settings/ServerTime.json",
                            R"({"type": "ServerTimeSettings", "ProbeUrls": [")" + m_Site.Url() + R"("]})");
    }

    // The service learns of a change only through its probe, so a test has to run frames until the
    // service's own state has followed the site's.
    void WaitUntilInternetIs(bool ready) {
        Game().RunUntil([&] { return Game().Service<ServerTimeService>()->IsInternetReady() == ready; }, "the probe");
    }

    Testing::LoopbackSite m_Site{&AddDatedPage};
};

TEST_F(Connection, StartUpWaitsUntilASiteAnswers) {
    m_Site.TakeDown();
    Play("seconds:3");
    EXPECT_TRUE(Scenes::Find("Init"));
    // While no site answers, start-up stays in its first scene and has not yet created the save
    // folder.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "LocalStorage"));

    m_Site.BringUp();
    Play("wait:MainMenuScreen");
    EXPECT_EQ(Game().Service<ServerTimeService>()->UtcNow(), DateTime(1994, 11, 15, 8, 12, 31));
}

TEST_F(Connection, TheDialogComesWithTheNextReturnToTheMenuAndUntilTheInternetIsBack) {
    Play("wait:MainMenuScreen");
    m_Site.TakeDown();
    WaitUntilInternetIs(false);
    // Staying on the menu does not bring up the dialog; only the return from the options below
    // does.
    Play("seconds:0.5");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");

    // The last Escape is meant for the dialog, which has to ignore it while the internet is away.
    Play("tap:m_OptionsButton wait:OptionsScreen key:Escape wait:NoInternetScreen key:Escape seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "NoInternetScreen");

    m_Site.BringUp();
    WaitUntilInternetIs(true);
    Play("key:Escape seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");
}

TEST_F(Connection, TakesTheFirstDateThatArrivesWhateverTheSitesBeforeItDo) {
    const Testing::RawLoopbackSite silent(&Testing::RawLoopbackSite::Silent);
    const Testing::RawLoopbackSite resetting(&Testing::RawLoopbackSite::Reset);
    // Atomic, because the server's handler counts on another thread than the one that checks.
    std::atomic<int> reads = 0;
    // One page redirects to itself without end, one sends a Date that cannot be parsed, and one
    // puts a valid Date before a body of 20 << 20 = 20,971,520 bytes.
    const Testing::LoopbackSite others([&](httplib::Server& server) {
        server.Get("/loop", [](auto&, auto& response) { response.set_redirect("/loop"); });
        server.Get("/undated", [](auto&, auto& response) { response.set_header("Date", "Tuesday, at noon"); });
        server.Get("/huge", [&](auto&, auto& response) {
            ++reads;
            response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            response.set_content(std::string(std::size_t{20} << 20, 'x'), "text/plain");
        });
    });
    // Replaces the constructor's settings. The only usable date is on the last of the five sites,
    // so the probe has to get past the other four.
    AssetFiles::AddText("Settings/ServerTime.json",
                        fmt::format(R"({{"type": "ServerTimeSettings", "ProbeUrls": ["{}", "{}", "{}", "{}", "{}"]}})",
                                    silent.Url(), resetting.Url(), others.Url() + "/loop", others.Url() + "/undated",
                                    others.Url() + "/huge"));

    Play("wait:MainMenuScreen");
    EXPECT_EQ(Game().Service<ServerTimeService>()->UtcNow(), DateTime(1994, 11, 15, 8, 12, 31));
    // In play the stuck site holds the clock no more than at the start.
    Play("seconds:16");
    // At least three requests in all show that the rounds go on during play despite the silent
    // site.
    EXPECT_GE(reads, 3);
    EXPECT_TRUE(Game().Service<ServerTimeService>()->IsInternetReady());
}

} // namespace
