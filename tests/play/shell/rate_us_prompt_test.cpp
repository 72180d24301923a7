/*
 * Checks when the game asks for a rating and what the answer leads to. The question comes on a
 * return to the menu, so IsAskedAfter lets time pass, visits the options and looks at the top
 * screen. Relaunch begins a new session with the saved progress.
 */
#include "engine/core/globals.h"
#include "engine/platform/device.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "support/play_test.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class RateUsPrompt : public Testing::PlayTest {
protected:
    // At four frames a second, the 241 seconds of a wait cost 964 frames.
    RateUsPrompt() { m_Options.FramesPerSecond = 4; }

    /// Lets time pass, leaves the menu and returns to it.
    bool IsAskedAfter(double seconds) {
        Game().RunFor(seconds);
        Play("tap:m_OptionsButton wait:OptionsScreen key:Escape seconds:3");
        return Game().TopScreenName() == "RateUsScreen";
    }

    static std::vector<std::string> OpenedUrls() {
        return dynamic_cast<VirtualDevice&>(Installed<IDevice>()).OpenedUrls;
    }
};

TEST_F(RateUsPrompt, ComesOnceASessionFromTheSecondOnAndNotAfterSevenDismissals) {
    Relaunch();
    EXPECT_FALSE(IsAskedAfter(241));
    // Starting at 5, the dismissals in the two rounds below bring the count to 6 and 7, after
    // which no session asks again.
    Common().RateUsDialogShowCount = 5;
    Player().Save(/*force=*/true);

    for (const int dismissals : {6, 7}) {
        Relaunch();
        // 200 seconds are too few, and the 40 after them complete the time.
        EXPECT_FALSE(IsAskedAfter(200));
        ASSERT_TRUE(IsAskedAfter(40));
        Play("tap:LaterButton wait:MainMenuScreen");
        // A second return in the same session must not ask again.
        EXPECT_FALSE(IsAskedAfter(1));
        EXPECT_EQ(Common().RateUsDialogShowCount, dismissals);
    }

    Relaunch();
    EXPECT_FALSE(IsAskedAfter(241));
}

TEST_F(RateUsPrompt, FourStarsOpenTheStore) {
    Relaunch();
    Relaunch();
    ASSERT_TRUE(IsAskedAfter(241));
    Play("tap:Star4Button tap:RateButton seconds:1");
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre(Quenwick::Settings::SettingsManager::GeneralSettings()->StoreUrl()));
}

TEST_F(RateUsPrompt, ThreeStarsOpenNothingButEndTheAsking) {
    Relaunch();
    Relaunch();
    ASSERT_TRUE(IsAskedAfter(241));
    Play("tap:Star3Button tap:RateButton seconds:1");
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());

    // The answer has to outlast the session, so the full time is waited for once more.
    Relaunch();
    EXPECT_FALSE(IsAskedAfter(241));
}

} // namespace
