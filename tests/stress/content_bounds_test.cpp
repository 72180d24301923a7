/*
 * Damages one asset or setting at a time with a value that would ask for far too much work or
 * memory, or leave the game stuck, and runs the play tester on the result. Each entry of the table
 * pairs a change with the place and the name that the message must give. The fixture applies the
 * change to a copy of the assets, sets that copy beside a copy of the program and puts a known
 * save in a fresh data folder. The test then checks the message, the time and the memory, and
 * after that either a drawn frame of the run or exit status 1 with the progress still in the save.
 */
#include "engine/runtime/file.h"
#include "stress/asset_copy.h"
#include "stress/program_run.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Far below what the unbounded counts took (gigabytes, and minutes for a frame), and far above a sound launch, which
/// takes some 2 seconds and 200 MB, or three times that under the address sanitizer.
#if __has_feature(address_sanitizer)
constexpr double kMostSeconds = 25;
constexpr double kMostMegabytes = 1500;
#else
constexpr double kMostSeconds = 10;
constexpr double kMostMegabytes = 600;
#endif

/// The veteran's save: level 2, 109 coins.
constexpr std::string_view kProgress = R"("m_Level":1,"m_Coins":109)";

/// A file that includes the next one: twice, to double what each adds, or once, to nest them deeper.
void WriteIncludes(const AssetCopy& copy, int files, bool twice) {
    // Each file names the next, and the last is an empty object, so the chain ends. With 40 files
    // included once, the chain passes the 32 levels that the message names. With 16 files included
    // twice, the depth stays below 32, but F15 alone is wanted 2^15 = 32768 times, so only the
    // count of includes can stop it.
    for (int i = 0; i < files; ++i) {
        const std::string next = fmt::format(R"({{ "include": "Templates/Deep/F{}" }})", i + 1);
        // This "{}" is written as it stands, an empty JSON object. The other texts go through
        // fmt::format, where a literal brace has to be doubled.
        const std::string text = i + 1 == files ? "{}"
                                 : twice        ? fmt::format(R"({{ "children": {{ "A": {0}, "B": {0} }} }})", next)
                                                : next;
        copy.Write(fmt::format("Templates/Deep/F{}.json", i), text);
    }
    copy.Change("Templates/Themes/Clouds.json", R"("Ahead": {)",
                R"("Deep": { "include": "Templates/Deep/F0" }, "Ahead": {)");
}

/// Puts 601 more levels at the head of that list of the levels.
void LengthenLevelList(const AssetCopy& copy, const std::string& list) {
    std::string levels = R"("Level-Opening-01-----A")";
    for (int i = 0; i < 600; ++i)
        levels += R"(, "Level-Opening-01-----A")";
    // The pattern is a regular expression, hence the escaped bracket. It ends at the opening
    // bracket, so the shipped levels stay in the list behind the new ones, and the closing bracket
    // is left alone.
    copy.ChangeEvery("Settings", fmt::format(R"("{}": \[)", list), fmt::format(R"("{}": [{}, )", list, levels));
}

struct Bound {
    const char* Name;
    std::function<void(const AssetCopy&)> Apply;
    /// Where the message puts the mistake, and the field or count that it names.
    const char* Place;
    const char* Names;
    /// Whether the game can go on without what the file holds.
    bool GoesOn = false;
};

void PrintTo(const Bound& bound, std::ostream* out) {
    *out << bound.Name;
}

// Each Name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores. A Place that ends in a line number depends on the shipped asset: a line added above
// that spot in the asset means a new number here. Where several files are changed at once, Place
// can be just their folder.
const Bound kBounds[] = {
    {"TilesOfARow",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Themes/Clouds.json", R"("tileLength": 210)", R"("tileLength": 0.00001)");
     },
     "Templates/Themes/Clouds.json:6:", "tileLength"},
    {"TilesOfARowThatTheRoadStretches",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Themes/Street/Lane.json",
                     R"("MeshRow": { "tileLength": 4, "meshes": ["@Meshes/Themes/Street/Kerb"])",
                     R"("MeshRow": { "tileLength": 0.05, "meshes": ["@Meshes/Themes/Street/Kerb"])");
     },
     "Templates/Themes/Street/Lane.json:31:", "Lane/Stripes"},
    {"ParticlesOfASea",
     [](const AssetCopy& copy) {
         // 46341 is the smallest whole number whose square, 2147488281, is above 2147483647, the
         // largest signed 32-bit integer. A count that squares it in 32 bits would overflow before
         // it could be compared with a limit.
         copy.Change(
             "Templates/Effects/KickBurst.json", R"("components": { "ParticleSystem": {)",
             R"("components": { "ParticleSea": { "_ParticleSystem": ".", "seaResolution": 46341 }, "ParticleSystem": {)");
     },
     "Templates/Effects/KickBurst.json:5:", "seaResolution"},
    {"ParticlesOfEveryEnemy",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Effects/Stars.json", R"("burst": 6,)",
                     R"("burst": 100000, "maxParticles": 100000, "loop": true, "playOnEnable": true, "rate": 1e9,)");
     },
     "Templates/Effects/Stars.json:3:", "particles that can be alive at once", true},
    {"BricksOfAWall",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Objects/BrickWall.json", R"("m_Height": 6)", R"("m_Height": 100000)");
     },
     "Templates/Objects/BrickWall.json:8:", "m_Height"},
    {"BricksOfALevel",
     [](const AssetCopy& copy) {
         // A wall grows from 6 x 6 = 36 bricks to 40 x 40 = 1600. The message is expected at the
         // level and not at the wall, so here it is the total of the level that is too large,
         // unlike in the case before.
         copy.Change("Templates/Objects/BrickWall.json", R"("m_Width": 6, "m_Height": 6)",
                     R"("m_Width": 40, "m_Height": 40)");
     },
     "Templates/Gameplay/Level.json:10:", "bricks"},
    {"WallsOfALevel",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Level.json", R"("m_FirstWallAt": 4, "m_WallDistance": 6)",
                     R"("m_FirstWallAt": 2147483647, "m_WallDistance": -1)");
     },
     "Templates/Gameplay/Level.json:12:", "m_WallDistance"},
    {"Platforms",
     [](const AssetCopy& copy) {
         copy.Change("Settings/GeneralSettings.json", R"("ID": "GeneralSettings------A",)",
                     R"("ID": "GeneralSettings------A", "FinalPlatformsCount": 1000000000,)");
     },
     "Settings/GeneralSettings.json:3:", "FinalPlatformsCount"},
    {"LengthOfTheRoad",
     [](const AssetCopy& copy) { copy.Change("Templates/Gameplay/Level.json", "[8, 1, 260]", "[8, 1, 100000]"); },
     "Templates/Gameplay/Level.json:5:", "RoadSize z"},
    {"StartOfTheContent",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Level.json", R"("LevelContentStartOffset": 24)",
                     R"("LevelContentStartOffset": -1e9)");
     },
     "Templates/Gameplay/Level.json:5:", "LevelContentStartOffset"},
    {"PropsBesideTheRoad",
     [](const AssetCopy& copy) {
         copy.ChangeEvery("Templates/Themes/Street", R"("SafeZoneRadius": [0-9.]+)", R"("SafeZoneRadius": 0.01)");
     },
     "Templates/Themes/Street/Road.json:4:", "SafeZoneRadius lays more than"},
    {"CopiesInACache",
     [](const AssetCopy& copy) {
         copy.Change("Settings/GameplayObjects/Bomb.json", R"("CacheInitAllocCount": 3)",
                     R"("CacheInitAllocCount": 1000000000)");
     },
     "Settings/GameplayObjects/Bomb.json:3:", "CacheInitAllocCount", true},
    {"CoinsOfAnEnemy",
     [](const AssetCopy& copy) {
         copy.Change("Settings/Enemies/Punk.json", R"("CoinsForKill": 1)", R"("CoinsForKill": 2000000000)");
     },
     "Settings/Enemies/Punk.json:3:", "CoinsForKill", true},
    {"EnemiesOfALine",
     [](const AssetCopy& copy) {
         // The pattern runs from the opening bracket to the next closing one, so it fits whatever
         // range a level holds. Every match below the folder is changed, so the outcome does not
         // hang on which level comes next.
         copy.ChangeEvery("Settings/Levels", R"("EnemyLineCountFromTo": \[[^\]]*\])",
                          R"("EnemyLineCountFromTo": [1000000000, 1000000000])");
     },
     "Settings/Levels/", "EnemyLineCountFromTo"},
    {"EnemiesAndObjectsOfALevel",
     [](const AssetCopy& copy) {
         copy.ChangeEvery("Settings/Levels", R"("SpaceSegmentLengthFromTo": \[[^\]]*\])",
                          R"("SpaceSegmentLengthFromTo": [0, 0.01])");
         copy.ChangeEvery("Settings/Levels", R"("EnemySpacingFromTo": \[[^\]]*\])", R"("EnemySpacingFromTo": [0, 0])");
     },
     "Settings/Levels/", "enemies and objects"},
    {"NestedIncludes", [](const AssetCopy& copy) { WriteIncludes(copy, 40, false); }, "Templates/Deep/F",
     "more than 32 files deep"},
    {"IncludesThatDoubleUp", [](const AssetCopy& copy) { WriteIncludes(copy, 16, true); }, "Templates/Deep/F",
     "more than 5000 times"},
    {"CopiesOfAnIncludedFile",
     [](const AssetCopy& copy) {
         std::string children = R"("C0": {})";
         for (int i = 1; i < 1000; ++i)
             children += fmt::format(R"(, "C{}": {{}})", i);
         // 1000 children here, included 1000 times below, make a million objects, far above the
         // 100000 values that the message names. The 1000 includes stay under the limit of 5000
         // and the nesting is shallow, so neither of the other two limits can answer first.
         copy.Write("Templates/Deep/Crowd.json", fmt::format(R"({{ "children": {{ {} }} }})", children));
         std::string crowds = R"("I0": { "include": "Templates/Deep/Crowd" })";
         for (int i = 1; i < 1000; ++i)
             crowds += fmt::format(R"(,
             "I{}": {{ "include": "Templates/Deep/Crowd" }})",
                                   i);
         copy.Write("Templates/Deep/Crowds.json", fmt::format(R"({{ "children": {{ {} }} }})", crowds));
         copy.Change("Templates/Themes/Clouds.json", R"("Ahead": {)",
                     R"("Deep": { "include": "Templates/Deep/Crowds" }, "Ahead": {)");
     },
     "Templates/Deep/Crowds.json:", "more than 100000 values"},
    {"LevelsOfTheBar", [](const AssetCopy& copy) { LengthenLevelList(copy, "InitialLevelList"); },
     "Settings/Levels.json:10:", "InitialLevelList"},
    {"EndlessLevelsOfTheBar", [](const AssetCopy& copy) { LengthenLevelList(copy, "EndlesLevelList"); },
     "Settings/Levels.json:14:", "EndlesLevelList"},
    // One value alone that would leave a run without end, or a menu that cannot be tapped.
    {"ThrowOutOfReach",
     [](const AssetCopy& copy) {
         // Tiny but above zero, so a check that merely asks for a positive number would let it
         // pass.
         copy.Change("Templates/Gameplay/Level.json", R"("m_FinalGuyFlystartDistance": 1.95)",
                     R"("m_FinalGuyFlystartDistance": 1e-6)");
     },
     "Templates/Gameplay/Level.json:7:", "m_FinalGuyFlystartDistance"},
    {"RoadOfNoWidth",
     [](const AssetCopy& copy) { copy.Change("Templates/Gameplay/Level.json", "[8, 1, 260]", "[0, 1, 260]"); },
     "Templates/Gameplay/Level.json:5:", "RoadSize x"},
    {"PlayerWhoCannotSpeedUp",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Player.json", R"("Acceleration": 22)", R"("Acceleration": 0)");
     },
     "Templates/Gameplay/Player.json:8:", "Acceleration"},
    {"KickThatNeverArrives",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Player.json", R"("Acceleration": 22)",
                     R"("Acceleration": 22, "m_KickSpeed": 0)");
     },
     "Templates/Gameplay/Player.json:8:", "m_KickSpeed"},
    {"PlayerWhoDoesNotRun",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Stage.json", R"("MinMax": [8.5, 11], "StartValue": 8.5)",
                     R"("MinMax": [0, 0], "StartValue": 0)");
     },
     "Templates/Gameplay/Stage.json:18:", "m_PlayerSpeed MinMax x"},
    {"ThrowThatNeverLands",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Enemies/FinalEnemy.json", R"("m_FlyHeightMinMax": [2, 4],)",
                     R"("m_FlyHeightMinMax": [2, 4], "m_FlyLengthToTimeModifier": 1e9,)");
     },
     "Templates/Enemies/FinalEnemy.json:8:", "m_FlyLengthToTimeModifier"},
    {"BlurWithoutEnd",
     [](const AssetCopy& copy) {
         copy.Change("Rendering/KawaseBlur.json", R"("blurPasses": 3)", R"("blurPasses": 1000000000)");
     },
     "Rendering/KawaseBlur.json:8:", "blurPasses"},
    {"DragThatSteersNothing",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Gameplay/Stage.json", R"("m_InputSensitivity": 1.9)", R"("m_InputSensitivity": 0)");
     },
     "Templates/Gameplay/Stage.json:8:", "m_InputSensitivity"},
    {"CanvasOfNoWidth",
     [](const AssetCopy& copy) {
         copy.Change("Settings/CanvasScaler.json", R"("MaximumAspectRatio": 0.5625)", R"("MaximumAspectRatio": 0)");
     },
     "Settings/CanvasScaler.json:5:", "MaximumAspectRatio"},
};

/// The game's own program beside a damaged copy of its assets, with the veteran's save, played into a run.
class BoundedContent : public TestWithParam<Bound> {
protected:
    BoundedContent() {
        // The command line of Play names no asset folder, so the program is copied next to a link
        // called "assets" that leads to the damaged copy. The members are built before this body
        // runs, so their folders exist by now.
        fs::copy_file(PLAYTEST_PATH, m_Program.Path() / "playtest");
        fs::create_directory_symlink(m_Assets.Path(), m_Program.Path() / "assets");
        // value() throws if the seed cannot be read, so the test fails here and does not go on as
        // a new player without a save.
        File::Replace(m_Save, File::Read(FUZZ_SEEDS "/save/veteran").value());
    }

    Ending Play() const {
        const fs::path menu = m_Program.Path() / "menu.png";
        const fs::path run = m_Program.Path() / "run.png";
        // The picture of the run is the last step, so run.png can exist only if the program got
        // past the menu, into the Running state and one second further. The folder is new for each
        // test, so no picture is left from another.
        return RunToItsEnd({m_Program.Path() / "playtest", "--data-dir", m_Data.Path(), "--size", "200x360",
                            "wait:MainMenuScreen", "shot:" + menu.string(), "tap:m_StartGamePointerListener",
                            "state:Running", "seconds:1", "shot:" + run.string()},
                           m_Program.Path() / "errors");
    }

    const AssetCopy m_Assets{GetParam().Apply};
    const TemporaryFolder m_Program;
    const TemporaryFolder m_Data;
    // Must stay below m_Data: members are built in the order of their declaration, and this one
    // reads the path of that folder.
    const fs::path m_Save = m_Data.Path() / "LocalStorage/SandboxUserDataModules.dat";
};

TEST_P(BoundedContent, IsRefusedWithItsPlaceWithinSecondsAndLittleMemoryAndKeepsTheSave) {
    const Bound& bound = GetParam();
    const Ending ending = Play();

    // These three checks come before the split, so content that the game can do without must also
    // be named, and must also stay within the time and the memory.
    EXPECT_THAT(ending.Said, AllOf(HasSubstr(bound.Place), HasSubstr(bound.Names)));
    EXPECT_LT(ending.Seconds, kMostSeconds);
    EXPECT_LT(ending.PeakMegabytes, kMostMegabytes);
    if (bound.GoesOn) {
        // A raw wait status of 0 means a normal exit with 0; an end by a signal gives another
        // value.
        EXPECT_EQ(ending.Status, 0) << ending.Said;
        EXPECT_TRUE(fs::exists(m_Program.Path() / "run.png")) << "a frame of the run is drawn";
        return;
    }
    // Status 1 has to come from a normal exit, so a program that crashes or is killed for its
    // memory fails here even if its message was right.
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == 1) << ending.Status << "\n" << ending.Said;
    // A missing save reads as empty text and fails the match with a message, where value() would
    // throw.
    EXPECT_THAT(File::Read(m_Save).value_or(""), HasSubstr(kProgress));
}

INSTANTIATE_TEST_SUITE_P(Of, BoundedContent, ValuesIn(kBounds), [](const auto& info) { return info.param.Name; });

} // namespace
