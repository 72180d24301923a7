#include "engine/application.h"
#include "engine/assets/asset_files.h"
#include "engine/core/launch_failure.h"
#include "engine/runtime/file.h"
#include "stress/asset_copy.h"
#include "stress/program_run.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// The veteran's save: level 2, 109 coins.
constexpr std::string_view kProgress = R"("m_Level":1,"m_Coins":109)";

struct Damage {
    const char* Name;
    std::function<void(const AssetCopy&)> Apply;
    /// What the player does, up to the moment the damaged file is needed.
    const char* Steps;
    /// What the message names: the file, and the line where there is one.
    const char* Names;
    /// Whether the game can go on without what the file holds.
    bool GoesOn = false;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

const Damage kDamages[] = {
    {"SettingsCutInHalf", [](const AssetCopy& copy) { copy.CutInHalf("Settings/GeneralSettings.json"); },
     "wait:MainMenuScreen", "Settings/GeneralSettings.json:"},
    {"SettingsMissing", [](const AssetCopy& copy) { copy.Remove("Settings/GeneralSettings.json"); },
     "wait:MainMenuScreen", "Settings/GeneralSettings.json"},
    {"TextsMissing", [](const AssetCopy& copy) { copy.Remove("Texts/Terms.json"); }, "wait:MainMenuScreen",
     "Texts/Terms.json"},
    {"MeshThatIncludesItself",
     [](const AssetCopy& copy) { copy.Write("Meshes/Objects/Brick.json", R"({ "include": "Meshes/Objects/Brick" })"); },
     "wait:MainMenuScreen", "Meshes/Objects/Brick.json:1:"},
    {"NextLevelMissing", [](const AssetCopy& copy) { copy.Remove("Settings/Levels/Opening02.json"); },
     "wait:MainMenuScreen", "Settings/Levels"},
    {"CountdownOfNoLength",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Widgets/Countdown.json", R"("m_Duration": 5)", R"("m_Duration": 0)");
     },
     "wait:MainMenuScreen steer:badly", "Templates/Widgets/Countdown.json:4:"},
    {"PictureThatIsNoPicture", [](const AssetCopy& copy) { copy.Write("Sprites/Ui/Burst.svg", "<p>Burst</p>"); },
     "wait:MainMenuScreen tap:m_StartGamePointerListener state:Running", "Sprites/Ui/Burst.svg", true},
    {"SoundMissing", [](const AssetCopy& copy) { copy.Remove("Sounds/Interface/Click.ogg"); },
     "wait:MainMenuScreen tap:m_OptionsButton wait:OptionsScreen", "Settings/Music.json:30:", true},
};

class DamagedContent : public StressTest, public WithParamInterface<Damage> {
protected:
    DamagedContent() {
        File::Replace(SavePath(), File::Read(FUZZ_SEEDS "/save/veteran").value());
        m_Options.Launch.AssetFolder = m_Assets.Path();
    }

    const AssetCopy m_Assets{GetParam().Apply};
};

TEST_P(DamagedContent, GoesOnWithoutItOrEndsAtOnceNamingTheFileAndKeepsTheSave) {
    const Damage& damage = GetParam();
    if (damage.GoesOn) {
        EXPECT_NO_THROW(Play(damage.Steps));
        EXPECT_THAT(Game().TakeErrors(), AllOf(SizeIs(1), Each(HasSubstr(damage.Names))));
        return;
    }

    // The step that waits for what cannot come stops in the frame of the failure, not when it gives up.
    EXPECT_THAT([&] { Play(damage.Steps); }, ThrowsMessage<Playtest::StepFailure>(HasSubstr("the launch has ended: ")));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(LaunchFailure(), Optional(HasSubstr(damage.Names)));
    Game().TakeErrors();
    Quit();
    EXPECT_THAT(SaveFile(), HasSubstr(kProgress));
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedContent, ValuesIn(kDamages), [](const auto& info) { return info.param.Name; });

using DamagedTheme = StressTest;

TEST_F(DamagedTheme, EndsTheLaunchWhenASkinOfItIsBoughtAndKeepsTheSkin) {
    Play("wait:MainMenuScreen");
    Common().AddCoins(1200); // the price of the first skin of the beach
    Play("tap:m_SkinSelection wait:SkinSelectionScreen");
    AssetFiles::AddText("Templates/Themes/Beach/Road.json", R"({ "include": "Templates/Themes/Beach/Road" })");

    EXPECT_THAT([&] { Play("tap:m_BuyButton seconds:1"); },
                ThrowsMessage<Playtest::StepFailure>(HasSubstr("the launch has ended: ")));
    EXPECT_THAT(LaunchFailure(), Optional(HasSubstr("Templates/Themes/Beach/Road.json:1:")));
    Game().TakeErrors();
    Quit();
    EXPECT_THAT(SaveFile(), AllOf(HasSubstr(R"("m_Coins":0)"), HasSubstr("Character-Surfer-----A")));
}

/// The program itself, where the game stops in its main scene: its window closes, it exits with status 1 and names
/// what is missing.
TEST(DamagedContentProgram, EndsWithStatus1AndTheMessage) {
    const AssetCopy assets([](const AssetCopy& copy) { copy.Remove("Settings/Levels/Opening02.json"); });
    const TemporaryFolder program;
    const TemporaryFolder data;
    fs::copy_file(PROGRAM_PATH, program.Path() / "anvilwork");
    fs::create_directory_symlink(assets.Path(), program.Path() / "assets");
    const fs::path save = data.Path() / "LocalStorage/SandboxUserDataModules.dat";
    File::Replace(save, File::Read(FUZZ_SEEDS "/save/veteran").value());

    const Ending ending = RunToItsEnd({program.Path() / "anvilwork", "--size", "200x360", "--data-dir", data.Path()},
                                      program.Path() / "errors");
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == 1) << ending.Status;
    EXPECT_THAT(ending.Said, HasSubstr("The game needs the LevelSettings"));
    EXPECT_THAT(ending.Said, HasSubstr("none of the files in Settings/Levels that its \"K\" lists holds it"));
    EXPECT_THAT(File::Read(save).value(), HasSubstr(kProgress));
}

} // namespace
