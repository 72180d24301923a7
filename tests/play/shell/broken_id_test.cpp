#include "engine/assets/asset_files.h"
#include "framework/settings/short_guid.h"
#include "support/play_test.h"

#include <regex>
#include <string>
#include <vector>

using namespace Engine;
using namespace testing;

namespace {

/// The GUID of a short ID, as the log writes it.
std::string GuidOf(const char* shortId) {
    return Quenwick::Settings::ShortGuid::Decode(shortId).ToString();
}

/// Cuts the ID of a settings asset short, as a careless edit would. Call it between `Game()` and the first step.
void CutIdShort(const std::string& file) {
    AssetFiles::AddText(file, std::regex_replace(AssetFiles::Read(file), std::regex(R"re("ID": "([^"]{11})[^"]*")re"),
                                                 R"re("ID": "$1")re"));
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
                         "Bonus leaves out the enemy " + GuidOf("Enemy-Bruiser--------A") + ", which is missing"},
           OptionalAsset{"Settings/GameplayObjects/Booster",
                         "Opening01 leaves out the object " + GuidOf("Object-Booster-------A") + ", which is missing"},
           OptionalAsset{"Settings/PlayerCharacters/Surfer", "GeneralSettings leaves out the skin " +
                                                                 GuidOf("Character-Surfer-----A") +
                                                                 ", which is missing"},
           OptionalAsset{"Settings/LevelThemes/Beach", "GeneralSettings leaves out the skin " +
                                                           GuidOf("Character-Pirate-----A") + ", which is missing"}),
    [](const auto& info) {
        const std::string path = info.param.Path;
        return path.substr(path.rfind('/') + 1);
    });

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
                Contains(fmt::format("The current character {} cannot be played, so the starting character Kid plays",
                                     surfer.GetID().ToString())));
    Play("back:menu");
    Quit();
    EXPECT_THAT(SaveFile(), HasSubstr(R"("m_CurrentCharacterID":{"I":"Character-Surfer-----A"})"));
    EXPECT_THAT(SaveFile(), HasSubstr(R"("m_Level":1)"));
}

INSTANTIATE_TEST_SUITE_P(Whose, AWornCharacter,
                         Values("Settings/PlayerCharacters/Surfer", "Settings/LevelThemes/Beach"),
                         [](const auto& info) {
                             const std::string path = info.param;
                             return path.substr(path.rfind('/') + 1);
                         });

} // namespace
