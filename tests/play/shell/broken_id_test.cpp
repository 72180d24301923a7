#include "engine/assets/asset_files.h"
#include "engine/core/launch_failure.h"
#include "framework/settings/short_guid.h"
#include "game/gui/shop/shop_product_widget.h"
#include "support/play_test.h"

#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace testing;

namespace {

/// The last part of an asset's path, which names a test of it.
std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Cuts the ID of a settings asset short, as a careless edit would. Call it between `Game()` and the first step.
void CutIdShort(const std::string& file) {
    AssetFiles::AddText(file, std::regex_replace(AssetFiles::Read(file), std::regex(R"re("ID": "([^"]{11})[^"]*")re"),
                                                 R"re("ID": "$1")re"));
}

/// Makes a level the first that a new player plays, as the head of `InitialLevelList`. Call it between `Game()` and the
/// first step.
void MakeFirstLevel(const std::string& id) {
    const std::string file = "Settings/Levels.json";
    const std::string quoted = '"' + id + '"';
    std::string text = std::regex_replace(AssetFiles::Read(file), std::regex(quoted + R"re(\s*,\s*)re"), "");
    text = std::regex_replace(text, std::regex(R"re(\s*,\s*)re" + quoted), "");
    AssetFiles::AddText(file, std::regex_replace(text, std::regex(R"re("InitialLevelList": \[)re"),
                                                 R"re("InitialLevelList": [)re" + quoted + ", "));
}

/// The asset's own report: the decoding error, with its place, and the Part's line.
std::vector<Matcher<const std::string&>> OwnReport(const std::string& file) {
    const std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
    return {AllOf(StartsWith(file + ":"), EndsWith("has 11 characters instead of 22")),
            Eq(name + " has broken Guid!!!")};
}

const char* const kGameGoesOn = "wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener state:Running "
                                "steer:well wait:WinScreen";

struct OptionalAsset {
    const char* Path;    ///< Below assets/, without the extension.
    std::string LeftOut; ///< What the log says is left out for its sake, if anything names it.
};

void PrintTo(const OptionalAsset& asset, std::ostream* out) {
    *out << asset.Path;
}

class AnOptionalBrokenId : public Testing::PlayTest, public WithParamInterface<OptionalAsset> {};

// What can do without the asset leaves it out and says so; the run is played to its win.
TEST_P(AnOptionalBrokenId, IsLeftOutAndTheGamePlaysOn) {
    const std::string file = std::string(GetParam().Path) + ".json";
    Game();
    CutIdShort(file);
    Play(kGameGoesOn);

    std::vector<std::string> errors = Game().TakeErrors();
    ASSERT_THAT(errors, SizeIs(Ge(2U)));
    EXPECT_THAT(std::vector(errors.begin(), errors.begin() + 2), ElementsAreArray(OwnReport(file)));
    errors.erase(errors.begin(), errors.begin() + 2);
    EXPECT_THAT(errors, Each(AnyOf(StartsWith("Missing settings child: id:"), StartsWith("Missing SettingsID "),
                                   HasSubstr(" leaves out "))));
    if (GetParam().LeftOut.empty())
        EXPECT_THAT(errors, IsEmpty());
    else
        EXPECT_THAT(errors, Contains(GetParam().LeftOut));
}

INSTANTIATE_TEST_SUITE_P(
    Of, AnOptionalBrokenId,
    Values(OptionalAsset{"Settings/Quests/DailyQuests/Hello", ""},
           OptionalAsset{"Settings/Enemies/Bruiser",
                         "Settings/Levels/Bonus.json:9: Bonus leaves out the enemy Enemy-Bruiser--------A, which is "
                         "missing"},
           OptionalAsset{"Settings/GameplayObjects/Booster",
                         "Settings/Levels/Opening01.json:10: Opening01 leaves out the object Object-Booster-------A, "
                         "which is missing"},
           OptionalAsset{"Settings/PlayerCharacters/Surfer",
                         "Settings/GeneralSettings.json:11: GeneralSettings leaves out the skin "
                         "Character-Surfer-----A, which is missing"},
           OptionalAsset{"Settings/LevelThemes/Beach",
                         "Settings/GeneralSettings.json:14: GeneralSettings leaves out the skin "
                         "Character-Pirate-----A, whose theme or its final enemy is missing"}),
    [](const auto& info) { return FileNameOf(info.param.Path); });

using AMistypedSkin = Testing::PlayTest;

// What can do without what a reference names leaves it out, and says where the reference was written and how.
TEST_F(AMistypedSkin, IsLeftOutAndNamedAsItWasWrittenWhereItWasWritten) {
    const std::string file = "Settings/GeneralSettings.json";
    Game();
    std::string text = AssetFiles::Read(file);
    AssetFiles::AddText(file, std::regex_replace(text, std::regex("Character-Surfer-----A"), "Character-Nobody-----A"));
    Play(kGameGoesOn);
    EXPECT_THAT(Game().TakeErrors(), Contains("Settings/GeneralSettings.json:11: GeneralSettings leaves out the skin "
                                              "Character-Nobody-----A, which is missing"));
}

using AShopProductWithABrokenId = Testing::PlayTest;

// The shop can do without one of its products: the tile that sells it is left out, and the others sell theirs.
TEST_F(AShopProductWithABrokenId, LeavesOutItsTile) {
    const std::string file = "Settings/Shop/InAppProducts/GemBag.json";
    Game();
    CutIdShort(file);
    Play("wait:MainMenuScreen tap:m_ShopButton wait:ShopScreen");

    EXPECT_FALSE(Find<Gui::Widgets::ShopProductWidget>("Bag")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Find<Gui::Widgets::ShopProductWidget>("Chest")->GetGameObject()->IsActiveInHierarchy());
    std::vector<std::string> errors = Game().TakeErrors();
    ASSERT_THAT(errors, SizeIs(Ge(2U)));
    EXPECT_THAT(std::vector(errors.begin(), errors.begin() + 2), ElementsAreArray(OwnReport(file)));
    EXPECT_THAT(
        std::vector(errors.begin() + 2, errors.end()),
        ElementsAre(StartsWith("Missing SettingsID "),
                    "Templates/Screens/ShopScreen.json:28: The shop leaves out the product Product-GemBag-------A, "
                    "which is missing"));
    Play("back:menu");
}

class AWornCharacter : public Testing::PlayTest, public WithParamInterface<const char*> {};

// The player keeps what they own: the save goes on naming the character they wear, and the starting character, which
// every player owns, plays until that one can be played again.
TEST_P(AWornCharacter, ThatCannotBePlayedGivesWayToTheStartingOneAndStaysInTheSave) {
    const ::Settings::PlayerCharacterSettingsID surfer(Quenwick::Settings::ShortGuid::Decode("Character-Surfer-----A"));
    Play("wait:MainMenuScreen");
    Common().AddUnlockedCharacters({surfer});
    Common().SetCurrentCharacter(surfer);
    Player().Save();
    Quit();

    Game();
    CutIdShort(std::string(GetParam()) + ".json");
    Play(kGameGoesOn);
    EXPECT_THAT(Game().TakeErrors(),
                Contains("The current character Character-Surfer-----A cannot be played, so the starting character Kid "
                         "plays"));
    Play("back:menu");
    Quit();
    EXPECT_THAT(SaveFile(), HasSubstr(R"("m_CurrentCharacterID":{"I":"Character-Surfer-----A"})"));
    EXPECT_THAT(SaveFile(), HasSubstr(R"("m_Level":1)"));
}

INSTANTIATE_TEST_SUITE_P(Whose, AWornCharacter,
                         Values("Settings/PlayerCharacters/Surfer", "Settings/LevelThemes/Beach"),
                         [](const auto& info) { return FileNameOf(info.param); });

struct NeededAsset {
    const char* Path;       ///< Below assets/, without the extension.
    const char* Kind;       ///< The class of its settings.
    const char* Id;         ///< Its ID before it was cut short.
    const char* Collection; ///< Where it is looked up.
    bool IsFirstLevel = false;
};

void PrintTo(const NeededAsset& asset, std::ostream* out) {
    *out << asset.Path;
}

/// For a launch that has ended.
class AnEndedLaunch : public Testing::PlayTest {
protected:
    /// Ends the game, which is to leave the save as it was before the launch.
    void QuitAndExpectTheSave(const std::string& before) {
        Game().TakeErrors();
        Quit();
        EXPECT_EQ(SaveFile(), before);
    }
};

class ANeededBrokenId : public AnEndedLaunch, public WithParamInterface<NeededAsset> {};

// What the game cannot do without ends the launch within a few seconds, with a message that names the asset, and
// leaves the save as it was.
TEST_P(ANeededBrokenId, EndsTheLaunchWithAMessageThatNamesItAndLeavesTheSave) {
    const std::string file = std::string(GetParam().Path) + ".json";
    Play("wait:MainMenuScreen");
    Quit();
    const std::string save = SaveFile();

    Game();
    if (GetParam().IsFirstLevel)
        MakeFirstLevel(GetParam().Id);
    CutIdShort(file);
    EXPECT_THAT([&] { Game().RunUntil([] { return false; }, "the launch to end", 5); },
                ThrowsMessage<Playtest::StepFailure>(StartsWith("the launch has ended: ")));
    ASSERT_TRUE(LaunchFailure());
    EXPECT_THAT(
        *LaunchFailure(),
        AllOf(HasSubstr(fmt::format("The game needs the {} {} of {}, which is missing: {}:", GetParam().Kind,
                                    GetParam().Id, GetParam().Collection, file)),
              EndsWith(fmt::format(R"("ID": The ID "{:.11}" has 11 characters instead of 22)", GetParam().Id))));
    QuitAndExpectTheSave(save);
}

INSTANTIATE_TEST_SUITE_P(
    Of, ANeededBrokenId,
    Values(NeededAsset{"Settings/Scenes/Init", "SceneSetting", "Scene-Init-----------A", "Scenes"},
           NeededAsset{"Settings/Scenes/Loading", "SceneSetting", "Scene-Loading--------A", "Scenes"},
           NeededAsset{"Settings/Scenes/Main", "SceneSetting", "Scene-Main-----------A", "Scenes"},
           NeededAsset{"Settings/LevelThemes/Street", "LevelThemeSettings", "Theme-Street---------A", "LevelThemes"},
           NeededAsset{"Settings/Enemies/StreetBoss", "EnemySettings", "Boss-Street----------A", "Enemies"},
           NeededAsset{"Settings/Levels/Opening01", "LevelSettings", "Level-Opening-01-----A", "Levels", true},
           NeededAsset{"Settings/Levels/Bonus", "LevelSettings", "Level-Bonus----------A", "Levels"},
           NeededAsset{"Settings/PlayerCharacters/Kid", "PlayerCharacterSettings", "Character-Kid--------A",
                       "PlayerCharacters"}),
    [](const auto& info) { return FileNameOf(info.param.Path); });

/// A settings file of a collection that cannot be read, and what is needed of it.
struct UnreadableFile {
    const char* Path; ///< Below assets/, without the extension.
    const char* From; ///< What a careless edit changes,
    const char* To;   ///< and into what.
    int Line;         ///< Where the file is then wrong.
    /// What the game needs of it, if anything: the class of its settings, its ID and where it is looked up.
    const char* Kind = nullptr;
    const char* Id = nullptr;
    const char* Collection = nullptr;
    bool IsFirstLevel = false;
};

void PrintTo(const UnreadableFile& damage, std::ostream* out) {
    *out << damage.Path;
}

class AnUnreadableFile : public AnEndedLaunch, public WithParamInterface<UnreadableFile> {};

// A listed file that cannot be read is left out of its collection like a missing one, with its own error first. The
// game plays on without it, unless it needs it: then the launch ends with a message that names the file and line.
TEST_P(AnUnreadableFile, IsLeftOutAndEndsTheLaunchOnlyWhereTheGameNeedsIt) {
    const UnreadableFile& damage = GetParam();
    const std::string file = std::string(damage.Path) + ".json";
    const std::string folder = file.substr(0, file.rfind('/'));
    const std::string name = file.substr(folder.size() + 1, file.size() - folder.size() - 6);
    const std::string place = fmt::format("{}:{}: ", file, damage.Line);
    Play("wait:MainMenuScreen");
    Quit();
    const std::string save = SaveFile();

    Game();
    if (damage.IsFirstLevel)
        MakeFirstLevel(damage.Id);
    std::string text = AssetFiles::Read(file);
    const auto at = text.find(damage.From);
    ASSERT_NE(at, std::string::npos) << file << " has no " << damage.From;
    AssetFiles::AddText(file, text.replace(at, std::string_view(damage.From).size(), damage.To));
    if (!damage.Kind) {
        Play(kGameGoesOn);
        std::vector<std::string> errors = Game().TakeErrors();
        ASSERT_THAT(errors, SizeIs(Ge(2U)));
        EXPECT_THAT(std::vector(errors.begin(), errors.begin() + 2),
                    ElementsAre(StartsWith(place), AllOf(StartsWith("Settings file " + name + " Type "),
                                                         EndsWith(" is missing in collection " + folder + " !"))));
        EXPECT_THAT(std::vector(errors.begin() + 2, errors.end()),
                    Each(AnyOf(StartsWith("Missing settings child: id:"), StartsWith("Missing SettingsID "),
                               HasSubstr(" leaves out "))));
        Play("back:menu");
        return;
    }

    EXPECT_THAT([&] { Game().RunUntil([] { return false; }, "the launch to end", 5); },
                ThrowsMessage<Playtest::StepFailure>(StartsWith("the launch has ended: ")));
    ASSERT_TRUE(LaunchFailure());
    EXPECT_THAT(*LaunchFailure(), HasSubstr(fmt::format("The game needs the {} {} of {}, which is missing: {}",
                                                        damage.Kind, damage.Id, damage.Collection, place)));
    QuitAndExpectTheSave(save);
}

INSTANTIATE_TEST_SUITE_P(
    Of, AnUnreadableFile,
    Values(UnreadableFile{"Settings/Levels/Endless09", R"("Enemy-Suit-----------A")", R"("Enemy-Suit")", 8},
           UnreadableFile{"Settings/Quests/DailyQuests/Hello", R"("ExampleReward": 10,)", R"("ExampleReward": 10)", 5},
           UnreadableFile{"Settings/Enemies/Bruiser", R"("CoinsForSlap": 3)", R"("CoinsForSlap": "three")", 3},
           UnreadableFile{"Settings/PlayerCharacters/Surfer", R"("Theme-Beach----------A")", R"("Theme-Beach")", 7},
           UnreadableFile{"Settings/Shop/InAppProducts/GemBag", R"("Payout": [)", R"("Payout": [[)", 5},
           UnreadableFile{"Settings/Scenes/Init", R"("SceneName": "Init")", R"("SceneName": Init)", 4, "SceneSetting",
                          "Scene-Init-----------A", "Scenes"},
           UnreadableFile{"Settings/Levels/Opening01", R"("Enemy-Punk-----------A")", R"("Enemy-Punk")", 7,
                          "LevelSettings", "Level-Opening-01-----A", "Levels", true},
           UnreadableFile{"Settings/PlayerCharacters/Kid", R"("Name": "Kid")", R"("Name": 7)", 4,
                          "PlayerCharacterSettings", "Character-Kid--------A", "PlayerCharacters"}),
    [](const auto& info) { return FileNameOf(info.param.Path); });

} // namespace
