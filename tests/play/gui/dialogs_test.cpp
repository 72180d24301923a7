/*
 * Plays the dialogs that open over the main menu and checks what they show, save and report. The
 * fixture brings each test to the menu. From there scripted steps tap members by name, press keys
 * and wait for screens, while some dialogs are opened directly through Screens().Show. The results
 * are read from the widgets, from services, from local storage or from messages that a test has
 * subscribed to.
 */
#include "engine/platform/display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/channel_id.h"
#include "game/data/user/local_storage.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/gui/dialogs/ok_dialog_screen.h"
#include "game/gui/dialogs/rate_us_screen.h"
#include "game/gui/dialogs/select_profile_screen.h"
#include "game/gui/options/audio_toggle_widgets.h"
#include "game/gui/options/options_screen.h"
#include "game/gui/widgets/user_coins_widget.h"
#include "support/play_test.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Game::Gui;
using ::Gui::Screens::OkDialogScreen;
using ::Gui::Screens::SelectProfileScreen;
using testing::ElementsAre;

namespace {

class DialogsTest : public Testing::PlayTest {
protected:
    DialogsTest() { Play("wait:MainMenuScreen"); }
};

TEST_F(DialogsTest, MutingTheMusicSurvivesARestart) {
    Play("tap:m_OptionsButton wait:OptionsScreen");
    EXPECT_FALSE(Find<Button>("Debug")->IsActiveAndEnabled());
    Play("tap:ToggleMusicWidget.m_HandleButton");
    Game().Tap(Find<Button>("Done"));
    Play("wait:MainMenuScreen");
    // The next Play starts the game anew, so the switches below show what was saved and not what
    // was left in memory.
    Quit();

    Play("wait:MainMenuScreen tap:m_OptionsButton wait:OptionsScreen");
    EXPECT_FALSE(Find<ToggleMusicWidget>("Music")->IsOn());
    // The sound switch was not touched and must not follow the music.
    EXPECT_TRUE(Find<ToggleSFXWidget>("Sound")->IsOn());
    EXPECT_TRUE(Game().Service<Orvalis::Game::Services::AudioService>()->MusicMuted());
}

TEST_F(DialogsTest, TheOptionsSaveOnClosingOnlyIfASwitchWasMoved) {
    using namespace Quenwick::User;
    for (const bool movesSwitch : {true, false}) {
        Play("tap:m_OptionsButton wait:OptionsScreen");
        if (movesSwitch)
            Play("tap:ToggleSFXWidget.m_HandleButton");
        // The data is dirty in both rounds, so the moved switch is the one difference that can
        // decide whether closing saves.
        Common().MarkAsDirty();
        // Cleared after the tap, so that a file found later was written after this point and not
        // by the tap itself.
        LocalStorage::Clear(UserDataLocalStorage::kFileId);

        Play("key:Escape wait:MainMenuScreen");
        EXPECT_EQ(LocalStorage::Exists(UserDataLocalStorage::kFileId), movesSwitch);
    }
}

TEST_F(DialogsTest, TheLanguageListOffersOnlyWhatIsSupported) {
    Play("tap:m_OptionsButton wait:OptionsScreen");
    const auto list = Find<Dropdown>("Language");
    // The test activates the list and sets it up again itself, and so does not depend on whether
    // the screen shows it.
    list->GetGameObject()->SetActive(true);
    Game().TopScreen().As<OptionsScreen>()->SetupLanguage();
    EXPECT_EQ(list->Options(), OptionsScreen::GetSupportedLanguages());

    OptionsScreen::ChangeLanguage("Whale song");
    // An unknown language must leave the list and the current language in agreement, whichever
    // language that is.
    EXPECT_EQ(list->Options().at(list->Value()), OptionsScreen::GetCurrentLanguage());
    EXPECT_THROW(OptionsScreen::OnLanguageChange(-1), std::out_of_range);
}

TEST_F(DialogsTest, AMessageDropsInFromAboveTheScreenAndClosesOnItsButton) {
    Screens().Show(OkDialogScreen::ID, std::string("No Video available."), true);
    // Stops at the first moment the dialog is active, while it is still outside the view. The
    // first condition guards the second: As gives nothing as long as another screen is on top.
    Game().RunUntil([&] { return Game().TopScreen().As<OkDialogScreen>() && Game().TopScreen()->IsActiveAndEnabled(); },
                    "the dialog");
    // Screen y grows upwards, so a position beyond the display's height lies above its upper edge.
    EXPECT_GT(Ui::ScreenRect(*Find<RectTransform>("Dialog")).Y, Display::Height());

    Play("wait:OkDialogScreen");
    // By now the drop is over, and the panel rests at the origin of its parent.
    EXPECT_EQ(Find<RectTransform>("Panel")->LocalPosition(), Vector3(0));
    EXPECT_EQ(Find<Text>("Message")->GetText(), "No Video available.");
    Play("tap:m_OkButton wait:MainMenuScreen");

    Screens().Show(SelectProfileScreen::ID, true);
    Play("wait:SelectProfileScreen tap:m_LocalButton wait:MainMenuScreen");
}

TEST_F(DialogsTest, OnlyTheExitDialogsOwnButtonQuits) {
    // Escape opens the exit dialog, closes it and opens it again, all without asking to quit.
    Play("key:Escape wait:ExitScreen key:Escape wait:MainMenuScreen key:Escape wait:ExitScreen");
    EXPECT_FALSE(Application::IsQuitRequested());
    Play("tap:m_OkButton");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DialogsTest, EachRatingStartsAfreshAndOnlyTheButtonsReportIt) {
    // The subscription holds a share of the list, so the list stays valid for a message that comes
    // after the test body has ended.
    const auto reports = std::make_shared<std::vector<std::pair<bool, int>>>();
    Framework::Core::Messages::Subscribe(ChannelId::Analytics::ON_RATE_US_CLOSED,
                                         [reports](bool rated, int stars) { reports->emplace_back(rated, stars); });

    using enum RateUsScreen::CloseState;
    // Three ratings lead to two reports: four stars with the rate button give (true, 4) and two
    // stars with the later button give (false, 2). Leaving by Escape sets the same close state as
    // the later button but reports nothing, so the five stars never appear.
    for (const auto& [steps, state] : {std::pair{"tap:Star4Button tap:RateButton", RateUsClicked},
                                       {"tap:Star5Button key:Escape", RateUsLater},
                                       {"tap:Star2Button tap:LaterButton", RateUsLater}}) {
        Screens().Show(RateUsScreen::ID, true);
        Play("wait:RateUsScreen");
        const auto screen = Game().TopScreen().As<RateUsScreen>();
        // Stars left over from the round before would show here, and the rate button has to wait
        // for a new choice.
        EXPECT_EQ(screen->Stars(), 0);
        EXPECT_FALSE(Find<Button>("Rate")->IsActiveAndEnabled());

        Play(steps);
        Play("wait:MainMenuScreen");
        // The screen is still readable after it has closed, through the reference taken while it
        // was on top.
        EXPECT_EQ(screen->LastCloseState, state) << steps;
    }
    EXPECT_THAT(*reports, ElementsAre(std::pair{true, 4}, std::pair{false, 2}));
}

TEST_F(DialogsTest, TheGoldCounterFollowsAtOnce) {
    const auto common = Data().CommonData;
    // Adding the difference sets the balance to exactly 12,345, whatever it was before.
    common->AddCoins(12345 - common->Coins());
    const auto counter = Game().TopScreen()->GetComponentInChildren<::Gui::Widgets::UserCoinsWidget>();
    // No frame runs between the change and this check, so the counter has to be updated by the
    // change itself.
    EXPECT_EQ(counter->GetComponentInChildren<Text>()->GetText(), "12,345");
}

TEST_F(DialogsTest, TheSkinBadgeShowsWhileTheNextSkinIsAffordable) {
    const auto common = Data().CommonData;
    const auto badge = Find<Transform>("SkinBadge")->GetGameObject();
    // Brings the balance to exactly the price, which already counts as affordable. One coin less
    // hides the badge again.
    common->AddCoins(common->GetNextSkinToUnlock().value().Price - common->Coins());
    EXPECT_TRUE(badge->IsActiveSelf());
    common->AddCoins(-1);
    EXPECT_FALSE(badge->IsActiveSelf());
}

} // namespace
