/*
 * Covers the way from launch to main menu: the save file, the loading bar, restored progress and
 * volumes, the room left for the banner, and quitting partway. A test sets its options before the
 * first step, as that step launches the game. After Quit, the next step launches it again with the
 * same saved data.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_system_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gui/widgets/progress_bar_widget.h"
#include "game/shell/scenes/game_screen_holder.h"
#include "support/play_test.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class StartUp : public Testing::PlayTest {
protected:
    /// The music's and the effects' volume, in decibels.
    static std::vector<float> Volumes() {
        const auto audio = Quenwick::Settings::SettingsManager::AudioSettings();
        return {audio->MusicMixerGroup->Mixer()->GetFloat(audio->MusicVolumeParameter),
                audio->SFXMixerGroup->Mixer()->GetFloat(audio->SFXVolumeParameter)};
    }
};

TEST_F(StartUp, AFirstLaunchWritesTheSaveFileBeforeItLoadsAScene) {
    // Stops as soon as the loading scene exists, so the file checked below was written before it.
    Game().RunUntil([] { return static_cast<bool>(Scenes::Find("Loading")); }, "the loading scene");

    std::string sixLines;
    // Each module adds one line to the pattern, such as "Shop;1@{...}", with no space, semicolon
    // or line break inside the braces. The matcher needs the whole text to fit, so the order
    // counts and a seventh line would fail.
    for (const char* key : {"CommonData", "MiniNotif", "Quests", "Currencies", "Shop", "Statistic"})
        sixLines += key + std::string(";1@\\{[^ ;\n]*\\}\n");
    EXPECT_THAT(SaveFile(), MatchesRegex(sixLines));
    EXPECT_THAT(
        SaveFile(),
        testing::StartsWith(R"(CommonData;1@{"RateUsDialogRated":0,"RateUsDialogShowCount":0,"SessionCounter":0,)"));
}

TEST_F(StartUp, TheLoadingBarFillsAndLeavesOnlyTheMainScene) {
    std::vector<float> fills;
    Game().OnFrame = [&] {
        // The bar may exist while it is inactive, so inactive objects are searched too. Frames
        // without a bar add nothing.
        if (const auto bar = Scenes::FindComponent<Orvalis::Game::Gui::Widget::ProgressBarWidget>(Inactive::Include))
            fills.push_back(bar->FillAmount());
    };
    Play("wait:MainMenuScreen seconds:0.2");

    ASSERT_FALSE(fills.empty());
    EXPECT_LT(fills.front(), 0.5f);
    EXPECT_FLOAT_EQ(fills.back(), 1);
    // Sorted values mean that the bar never moved backwards.
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_FALSE(Scenes::Find("Init"));
    EXPECT_FALSE(Scenes::Find("Loading"));
}

TEST_F(StartUp, ASecondLaunchReadsTheProgressBackAndCountsTheSession) {
    Play("wait:MainMenuScreen");
    Common().AddCoins(1234);
    Common().AddLevel(2);
    Player().Save();
    Quit();

    Play("wait:MainMenuScreen");
    EXPECT_EQ(Common().Coins(), 1234);
    EXPECT_EQ(Common().Level(), 2);
    // The launch before Quit was the first session, and this is the second.
    EXPECT_EQ(Common().SessionCounter, 2);
}

TEST_F(StartUp, MutingSurvivesARestart) {
    Play("wait:MainMenuScreen tap:m_OptionsButton wait:OptionsScreen tap:ToggleMusicWidget.m_HandleButton");
    // The music comes first: -80 decibels is muted, 0 is full volume.
    EXPECT_THAT(Volumes(), ElementsAre(-80, 0));
    Quit();

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Volumes(), ElementsAre(-80, 0));
    // The music was muted and is switched on again, while the effects are switched off, so the
    // pair turns from (-80, 0) into (0, -80).
    Play("tap:m_OptionsButton wait:OptionsScreen tap:ToggleMusicWidget.m_HandleButton "
         "tap:ToggleSFXWidget.m_HandleButton");
    Quit();

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Volumes(), ElementsAre(0, -80));
}

TEST_F(StartUp, TheScreensEndWhereTheBannerBeginsAlsoOnAScaledCanvas) {
    m_Options.Launch.Screen = {.Width = 360, .Height = 640};
    Play("wait:MainMenuScreen");
    const auto holder = Game().Service<Orvalis::Game::GameScreenHolder>();
    const Ref<Transform> backdrop = holder->GetTransform()->Find("Canvas/BannerBackground");

    // Zero comes second, to show that the room is given back and the backdrop hidden after a
    // banner was there.
    for (const float height : {60.0f, 0.0f}) {
        holder->ProcessBannerHeight(height);
        EXPECT_NEAR(Ui::ScreenRect(RectTransformOf(*Game().TopScreen())).Y, height, 0.01f);
        EXPECT_NEAR(Ui::ScreenRect(RectTransformOf(*backdrop)).Height, height, 0.01f);
        EXPECT_EQ(backdrop->GetGameObject()->IsActiveSelf(), height > 0);
    }
}

TEST_F(StartUp, OnATallScreenOnlyThePartOfTheBannerAboveTheBarTakesRoom) {
    m_Options.Launch.Screen = {.Width = 360, .Height = 740}; // bars of 50
    Play("wait:MainMenuScreen");

    for (const float height : {40.0f, 60.0f}) {
        Game().Service<Orvalis::Game::GameScreenHolder>()->ProcessBannerHeight(height);
        // The bar already takes 50, so a banner of 40 changes nothing and the screen begins at 50;
        // one of 60 reaches above the bar and moves it to 60.
        EXPECT_NEAR(Ui::ScreenRect(RectTransformOf(*Game().TopScreen())).Y, std::max(height, 50.0f), 0.01f);
    }
}

TEST_F(StartUp, QuittingAtAnyMomentOfItEndsCleanly) {
    bool menuIsUp = false;
    // Each round launches anew and quits one frame later than the round before, until the menu is
    // up and the loading scene gone. The limit of 120 keeps a start that never gets there from
    // looping forever.
    for (int frames = 1; !menuIsUp; ++frames) {
        ASSERT_LT(frames, 120);
        Game().Step(frames);
        menuIsUp = Game().TopScreenName() == "MainMenuScreen" && !Scenes::Find("Loading");
        Game().Quit();
        // An early quit may log this one message, and an empty list passes as well.
        EXPECT_THAT(Game().TakeErrors(), testing::Each(testing::HasSubstr("Was not fully Initialized!!!")));
        Quit();
    }
}

} // namespace
