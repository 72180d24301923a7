#include "engine/application.h"
#include "engine/assets/asset_files.h"
#include "engine/core/launch_failure.h"
#include "engine/core/task.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/file.h"
#include "engine/serialization/json.h"
#include "game/data/modules/quest_user_data.h"
#include "stress/asset_copy.h"
#include "stress/program_run.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// The veteran's save: level 2, 109 coins.
constexpr std::string_view kProgress = R"("m_Level":1,"m_Coins":109)";

/// The file of the level that the veteran plays next, the second of the shipped `InitialLevelList`, below `assets`.
std::string NextLevelFile(const fs::path& assets) {
    const Json list = Json::Parse(File::Read(assets / "Settings/Levels.json").value()).At("InitialLevelList");
    const Json& next = list.Elements().at(1);
    const std::string id = next.IsString() ? next.AsString() : next.At("I").AsString();
    for (const auto& entry : fs::directory_iterator(assets / "Settings/Levels")) {
        if (Json::Parse(File::Read(entry.path()).value()).At("ID").AsString() == id)
            return entry.path().lexically_relative(assets).string();
    }
    ADD_FAILURE() << "no file of Settings/Levels holds " << id;
    return {};
}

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
    {"ScreenThatIncludesItself",
     [](const AssetCopy& copy) {
         copy.Write("Templates/Screens/MainMenuScreen.json", R"({ "include": "Templates/Screens/MainMenuScreen" })");
     },
     "wait:MainMenuScreen", "Templates/Screens/MainMenuScreen.json:1:"},
    {"NextLevelMissing", [](const AssetCopy& copy) { copy.Remove(NextLevelFile(copy.Path())); }, "wait:MainMenuScreen",
     "Settings/Levels"},
    {"CountdownOfNoLength",
     [](const AssetCopy& copy) {
         copy.Change("Templates/Widgets/Countdown.json", R"("m_Duration": 5)", R"("m_Duration": 0)");
     },
     "wait:MainMenuScreen steer:badly", "Templates/Widgets/Countdown.json:5:"},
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
    // The flow that ends the launch reports the failure; nothing on the way reports it as lost.
    EXPECT_THAT(Game().TakeErrors(), Not(Contains(HasSubstr(std::string(kUnobservedException)))));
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

class AQuestWithoutItsGoal : public StressTest {
protected:
    static constexpr const char* kGoal = "Settings/Quests/DailyQuests/Hello/Goals/OpenQuests.json";

    AQuestWithoutItsGoal() {
        m_Options.Launch.AssetFolder = m_Assets.Path();
        m_Options.Launch.VirtualStart = DateTime(2024, 3, 12, 10);
    }

    /// The names of the daily quests, and whether each is done.
    std::vector<std::pair<std::string, bool>> DailyQuests() {
        std::vector<std::pair<std::string, bool>> quests;
        for (const auto& quest : Data().QuestUserData->GetQuests(Quenwick::User::DataModules::QuestPeriod::Daily))
            quests.emplace_back(quest->SettingsID().GetSettings()->GetName(), quest->IsDone());
        return quests;
    }

    const AssetCopy m_Assets{[](const AssetCopy& copy) { copy.Remove(kGoal); }};
};

TEST_F(AQuestWithoutItsGoal, IsNotStoredAndJoinsTheDaysQuestsAtTheLaunchThatHasIt) {
    Play("wait:MainMenuScreen");
    EXPECT_THAT(Game().TakeErrors(), AllOf(Contains(HasSubstr("OpenQuests")),
                                           Contains(StartsWith(R"(The Daily quests leave out "Hello" for now)"))));
    EXPECT_THAT(DailyQuests(), AllOf(SizeIs(2), Not(Contains(Pair("Hello", _)))));
    Quit();

    m_Assets.PutBack(kGoal);
    m_Options.Launch.VirtualStart = DateTime(2024, 3, 12, 18);
    Play("wait:MainMenuScreen tap:m_QuestsButton wait:QuestsMenuScreen");
    EXPECT_THAT(DailyQuests(), AllOf(SizeIs(3), Contains(Pair("Hello", true))));
    Play("key:Escape wait:MainMenuScreen");
    Quit();

    // The next launch finds the list whole, and adds nothing.
    Play("wait:MainMenuScreen");
    EXPECT_THAT(DailyQuests(), AllOf(SizeIs(3), Contains(Pair("Hello", true))));
}

struct ProgramDamage {
    const char* Name;
    std::function<void(const AssetCopy&)> Apply;
    /// What the program says at its end: the file and line that hold the mistake, and the mistake as it was written.
    std::vector<std::string> Says;
    /// Whether it is played by a new player, who has no save yet, rather than by the veteran.
    bool IsNewPlayer = false;
};

void PrintTo(const ProgramDamage& damage, std::ostream* out) {
    *out << damage.Name;
}

const ProgramDamage kProgramDamages[] = {
    {"NextLevelMissing",
     [](const AssetCopy& copy) { copy.Remove(NextLevelFile(copy.Path())); },
     {"The game needs the LevelSettings", "none of the files in Settings/Levels that its \"K\" lists holds it"}},
    // The materials that the interface shares.
    {"MaterialNumberTooLarge",
     [](const AssetCopy& copy) {
         copy.Change("Materials/Default/NoAlpha.json", R"("MySrcMode": 3)", R"("MySrcMode": 1e308)");
     },
     {R"(Materials/Default/NoAlpha.json:1: "MySrcMode": the number is too large)"}},
    {"MaterialBlendFactorOutOfRange",
     [](const AssetCopy& copy) {
         copy.Change("Materials/Default/NoAlpha.json", R"("MySrcMode": 3)", R"("MySrcMode": 2.5)");
     },
     {R"(Materials/Default/NoAlpha.json:1: "MySrcMode" is a blend factor of the shader)"}},
    {"MaterialOfNoShader",
     [](const AssetCopy& copy) {
         copy.Change("Materials/Default/NoAlpha.json", "@Shaders/DynamicMaterial/Tint/Alpha", "@Shaders/Nope");
     },
     {R"(Materials/Default/NoAlpha.json:1: "shader": there is no asset Shaders/Nope)"}},
    {"BuiltInMaterialUnreadable",
     [](const AssetCopy& copy) {
         copy.Change("Materials/Sky.json", R"("type")", R"("blend": {"source": "Nope"}, "type")");
     },
     {R"(Materials/Sky.json:1: "source": expected one of: Zero, One)"}},
    {"SharedMaterialMissing",
     [](const AssetCopy& copy) { copy.Remove("Materials/Tint/AlphaTint.json"); },
     {"Materials/Tint/AlphaTint"}},
    // A component that one file includes and another changes is named where it was changed.
    {"OverriddenParticleRate",
     [](const AssetCopy& copy) { copy.Change("Templates/Enemies/FinalEnemy.json", R"("rate": 90)", R"("rate": -90)"); },
     {R"(Templates/Enemies/FinalEnemy.json:33: "ParticleSystem": rate must not be negative)"}},
    // and where it was set, when the file that changes it changes another field.
    {"IncludedParticleDelay",
     [](const AssetCopy& copy) {
         copy.Write("Templates/Effects/BossTrail.json",
                    R"({ "components": { "ParticleSystem": { "loop": true, "rate": 60,
                           "delay": -1 } } })");
         copy.Change("Templates/Enemies/FinalEnemy.json", R"("include": "Templates/Effects/ComboTrail")",
                     R"("include": "Templates/Effects/BossTrail")");
     },
     {R"(Templates/Effects/BossTrail.json:2: "ParticleSystem": delay must not be negative)"}},
    // A reference to nothing, as it was written.
    {"ThemeOfTheFirstSkinMistyped",
     [](const AssetCopy& copy) {
         copy.Change("Settings/PlayerCharacters/Kid.json", "Theme-Street---------A", "Theme-Nowhere--------A");
     },
     {"Settings/PlayerCharacters/Kid.json:7: The game needs the LevelThemeSettings Theme-Nowhere--------A of "
      "LevelThemes, which is missing"}},
    {"StartingCharacterMistyped",
     [](const AssetCopy& copy) {
         copy.Change("Settings/GeneralSettings.json", R"("StartingCharacterID": "Character-Kid--------A")",
                     R"("StartingCharacterID": "Character-Nobody-----A")");
     },
     {"Settings/GeneralSettings.json:8: The game needs the PlayerCharacterSettings Character-Nobody-----A of "
      "PlayerCharacters, which is missing"},
     true},
    {"FinalGuyMistyped",
     [](const AssetCopy& copy) {
         copy.Change("Settings/LevelThemes/Street.json", "Boss-Street----------A", "Boss-Nobody----------A");
     },
     {"Settings/LevelThemes/Street.json:5: The game needs the EnemySettings Boss-Nobody----------A of Enemies, "
      "which is missing"}},
    {"CharacterOfNoTemplate",
     [](const AssetCopy& copy) {
         copy.Change("Settings/PlayerCharacters/Kid.json", "@Templates/Characters/Players/Kid",
                     "@Settings/PlayerCharacters/Surfer");
     },
     {R"(Settings/PlayerCharacters/Kid.json:6: "AnimationManagerPrefab": There is no template to take the )"
      "component Gameplay.PlayerAnimationManager from: Settings/PlayerCharacters/Surfer"}},
};

class DamagedContentProgram : public TestWithParam<ProgramDamage> {};

/// The program itself, beside a damaged copy of the assets: it stops, closes its window, exits with status 1 and
/// says what is wrong and where, and the save stays as it was.
TEST_P(DamagedContentProgram, EndsWithStatus1AndTheMessage) {
    const AssetCopy assets(GetParam().Apply);
    const TemporaryFolder program;
    const TemporaryFolder data;
    fs::copy_file(PROGRAM_PATH, program.Path() / "anvilwork");
    fs::create_directory_symlink(assets.Path(), program.Path() / "assets");
    const fs::path save = data.Path() / "LocalStorage/SandboxUserDataModules.dat";
    if (!GetParam().IsNewPlayer)
        File::Replace(save, File::Read(FUZZ_SEEDS "/save/veteran").value());

    const Ending ending = RunToItsEnd({program.Path() / "anvilwork", "--size", "200x360", "--data-dir", data.Path()},
                                      program.Path() / "errors");
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == 1) << ending.Status;
    for (const std::string& said : GetParam().Says)
        EXPECT_THAT(ending.Said, HasSubstr(said));
    if (!GetParam().IsNewPlayer)
        EXPECT_THAT(File::Read(save).value(), HasSubstr(kProgress));
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedContentProgram, ValuesIn(kProgramDamages),
                         [](const auto& info) { return info.param.Name; });

} // namespace
