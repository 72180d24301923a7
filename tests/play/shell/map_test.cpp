/*
 * Plays the map scene, which opens on top of the main menu. SetUp brings each test to the map, and
 * the tests then go up to the fight and back down, or cut the internet through the local HTTP
 * client.
 */
#include "engine/core/globals.h"
#include "engine/scene/scene.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/shell/scenes/game_scene_service.h"
#include "game/shell/services/server_time_service.h"
#include "outside/http/local_http_client.h"
#include "support/play_test.h"

using namespace Engine;

namespace {

class MapVisit : public Testing::PlayTest {
protected:
    void SetUp() override {
        Play("wait:MainMenuScreen seconds:0.2");
        // Called on the screen itself instead of through a button, so the main menu has to be on
        // top, which the wait before ensures.
        Game().TopScreen().As<Orvalis::Game::Gui::MainMenuScreen>()->LoadMapScene();
        Play("wait:MapMenuScreen seconds:0.2");
    }
};

TEST_F(MapVisit, TheFightAndTheMapStackUpAndCloseBackToAWorkingMainMenu) {
    // The first Escape asks about leaving, and the second closes that question again.
    Play("key:Escape wait:ExitScreen key:Escape wait:MapMenuScreen tap:m_FightButton seconds:0.5");
    EXPECT_EQ(Scenes::Active()->Name(), "Fight");

    Game().Service<::Game::Services::GameSceneService>()->CloseTopScene();
    Play("wait:MapMenuScreen seconds:0.2 tap:m_CloseButton wait:MainMenuScreen tap:m_OptionsButton wait:OptionsScreen");
    EXPECT_FALSE(Scenes::Find("Map"));
    // Winning a whole run proves that the menu still works after the scenes above it are gone.
    Play("key:Escape wait:MainMenuScreen tap:m_StartGamePointerListener steer:well wait:WinScreen");
}

TEST_F(MapVisit, LosingTheInternetShowsTheDialogAtOnce) {
    auto& http = dynamic_cast<Outside::LocalHttpClient&>(Installed<Outside::IHttpClient>());
    http.SetFailing(true);
    Play("wait:NoInternetScreen seconds:1");

    http.SetFailing(false);
    // The dialog can be closed only after a later probe has succeeded, not as soon as the client
    // works again.
    Game().RunUntil([&] { return Game().Service<Orvalis::Game::Service::ServerTimeService>()->IsInternetReady(); },
                    "the next round of the time probe");
    Play("key:Escape seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MapMenuScreen");
}

} // namespace
