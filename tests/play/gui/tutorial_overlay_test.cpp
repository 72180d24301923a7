/*
 * Checks the tutorial overlay over the main menu and the way from settings assets to tutorial
 * steps. The first test builds the overlay by hand, aims it at the shop button and clicks beside
 * the target and then on it. The second supplies a small tree of JSON settings before the game
 * starts and asks the loaded settings to create their steps.
 */
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/tutorials/overlay/tutorial_graphic_overlay.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/tutorials/tutorial_steps.h"
#include "support/play_test.h"

#include <memory>

using namespace Engine;
using namespace Framework::Tutorials::GraphicOverlay;

namespace {

using TutorialOverMainMenu = Testing::PlayTest;

TEST_F(TutorialOverMainMenu, OnlyTheFocusedButtonWorksOnAScaledScreen) {
    // Set before the first Play, which launches the game with these options.
    m_Options.Launch.Screen = {.Width = 405, .Height = 720};
    Play("wait:MainMenuScreen state:Ready seconds:0.5");
    const auto canvas = Game().TopScreen()->GetComponentInParent<Canvas>();
    const auto overlay =
        Instantiate(Assets::Load<TutorialGraphicOverlay>("Templates/Ui/TutorialOverlay"), canvas->GetTransform());
    // The canvas comes first and the reset after it, before the target, masking, hint and guide
    // are set up.
    overlay->SetParentCanvas(canvas);
    overlay->Reset();
    overlay->SetTarget(Find<RectTransform>("Shop"), Vector3(1.3f));
    overlay->SetupMasking({{.ImageToCopy = Find<Image>("Shop"), .OverrideScale = Vector3(1.25f)}});
    overlay->WithHint()->WithText("Spend your coins in the shop!");
    overlay->WithClickGuide()->WithFollowing();
    // The task is taken before any click is made, so that the target's click cannot be missed.
    const Task<> targetClick = overlay->WaitForTargetClick();

    // Without the overlay, a press here would start the run.
    Input::InjectClick({200, 480});
    // A second is ample time for a stray click to start a run or to complete the task.
    Play("seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");
    EXPECT_FALSE(targetClick.IsDone());

    // The tap has to do two things: reach the real button beneath the overlay, which opens the
    // shop, and complete the task.
    Play("tap:m_ShopButton wait:ShopScreen");
    EXPECT_TRUE(targetClick.IsDone());
}

TEST_F(TutorialOverMainMenu, TheGamesStepsAreCreatedFromSettingsAssets) {
    Game();
    // The names under K lead to the next level, and the folders follow them: Tutorials.json lists
    // Intro, which is Tutorials/Intro.json, and that lists New and Exit in Tutorials/Intro. All
    // four texts are added before Play, so they are there when the settings are loaded.
    AssetFiles::AddText("Settings/Tutorials.json",
                        R"({"type": "TutorialSettingsCollection", "ID": "Tutorials------------A", "K": ["Intro"]})");
    AssetFiles::AddText("Settings/Tutorials/Intro.json",
                        R"({"type": "TutorialSettings", "ID": "Intro----------------A", "K": ["New", "Exit"]})");
    AssetFiles::AddText("Settings/Tutorials/Intro/New.json",
                        R"({"type": "ClickToNewGameTutorialStepSettings", "ID": "New------------------A"})");
    AssetFiles::AddText("Settings/Tutorials/Intro/Exit.json",
                        R"({"type": "ClickToExitGameTutorialStepSettings", "ID": "Exit-----------------A"})");
    Play("wait:MainMenuScreen");

    const auto tutorial = Quenwick::Settings::SettingsManager::TutorialSettings()->Children().at(0);
    // The tutorial's ID is the plain name, without the padding that the ID field carries.
    EXPECT_EQ(tutorial->TutorialID(), "Intro");
    using Gameplay::Tutorials::Steps::ClickToExitGameTutorialStep;
    const auto steps = tutorial->Children();
    // The cast gives null for a step of another class, so this checks that the type in the JSON
    // chose the class. The steps keep the order of the list under K.
    EXPECT_TRUE(std::dynamic_pointer_cast<ClickToNewGameTutorialStep>(steps.at(0)->CreateStep(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ClickToExitGameTutorialStep>(steps.at(1)->CreateStep(1)));
}

} // namespace
