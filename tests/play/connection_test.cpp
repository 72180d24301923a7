/*
 * Plays the game with its real HTTP client against a small loopback server that can vanish and
 * come back at the same address. The fixture makes that server the sole probe URL in the settings,
 * so taking it down is, for the game, losing the internet. The tests then follow the effect
 * through ServerTimeService to the start-up scene, the clock and the dialog.
 */
#include "game/shell/services/server_time_service.h"

#include "engine/assets/asset_files.h"
#include "engine/scene/scene.h"

#include "support/play_test.h"

#include <httplib.h>

#include <chrono>
#include <thread>

using namespace Engine;
using Orvalis::Game::Service::ServerTimeService;

namespace {

/// A site on the loopback interface that can be taken down and brought up again at the same address.
class TimeSite {
public:
    TimeSite() { BringUp(); }
    ~TimeSite() { TakeDown(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    // Builds a new server and returns once it is running. The first call takes any free port and
    // keeps its number, and later calls bind that same port, so Url() stays valid. The site must
    // be down before a repeated call, because assigning to a thread that is still joinable ends
    // the program.
    void BringUp() {
        // One request per connection, since a connection kept alive could hold up the stop in
        // TakeDown.
        m_Server.emplace().set_keep_alive_max_count(1);
        m_Server->Get("/", [](auto&, auto& response) { response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT"); });
        if (m_Port == 0)
            m_Port = m_Server->bind_to_any_port(kHost);
        else if (!m_Server->bind_to_port(kHost, m_Port))
            throw std::runtime_error("The site's port was taken meanwhile");

        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // A stop that comes before the server runs may have no effect, and TakeDown would then
        // wait for a thread that goes on listening.
        while (!m_Server->is_running())
            std::this_thread::yield();
    }

    // May be called on a site that is already down, as the destructor does when a test ends that
    // way: the thread is then no longer joinable.
    void TakeDown() {
        m_Server->stop();
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    static constexpr const char* kHost = "127.0.0.1";

    std::optional<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

/// The game with the real HTTP client.
class Connection : public Testing::PlayTest {
protected:
    Connection() {
        // Keeps a proxy named in the environment from getting the requests meant for the loopback
        // site.
        setenv("no_proxy", "127.0.0.1", 1);
        m_Options.Launch.Online = true;
        // Frames take no real time by themselves, but the network does.
        Game().OnFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        AssetFiles::AddText("Settings/ServerTime.json",
                            R"({"type": "ServerTimeSettings", "ProbeUrls": [")" + m_Site.Url() + R"("]})");
    }

    void WaitUntilInternetIs(bool ready) {
        Game().RunUntil([&] { return Game().Service<ServerTimeService>()->IsInternetReady() == ready; }, "the probe");
    }

    TimeSite m_Site;
};

TEST_F(Connection, StartUpWaitsUntilASiteAnswers) {
    m_Site.TakeDown();
    Play("seconds:3");
    EXPECT_TRUE(Scenes::Find("Init"));
    // Nothing has been saved while the start-up waits for an answer.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "LocalStorage"));

    m_Site.BringUp();
    Play("wait:MainMenuScreen");
    // The time comes from the site's Date header and not from the device.
    EXPECT_EQ(Game().Service<ServerTimeService>()->UtcNow(), DateTime(1994, 11, 15, 8, 12, 31));
}

TEST_F(Connection, TheDialogComesWithTheNextReturnToTheMenuAndUntilTheInternetIsBack) {
    Play("wait:MainMenuScreen");
    m_Site.TakeDown();
    WaitUntilInternetIs(false);
    // Losing the internet does not interrupt the menu by itself. It takes the way through the
    // options and back to bring up the dialog.
    Play("seconds:0.5");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");

    // The second Escape is aimed at the dialog, which has to stay open while the site is down.
    Play("tap:m_OptionsButton wait:OptionsScreen key:Escape wait:NoInternetScreen key:Escape seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "NoInternetScreen");

    m_Site.BringUp();
    WaitUntilInternetIs(true);
    Play("key:Escape seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");
}

} // namespace
