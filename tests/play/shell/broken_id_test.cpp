#include "engine/assets/asset_files.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace Engine;
using namespace testing;

namespace {

struct BrokenAsset {
    const char* Path;                  ///< Below assets/, without the extension.
    std::vector<std::string> Reported; ///< After the decoding error and the asset's own report.
    const char* Kept = "";             ///< What the save file still holds.
};

// The starting character, whose GUID the general settings still name, as the save names it too.
constexpr const char* kKid = "69ab160a-5ecb-e2af-a277-efbefbefbef8";

/// The two lines of a lookup of that character, when it is made current and again when it is to be played.
std::vector<std::string> KidLookedUpTwice() {
    const std::string child = fmt::format("Missing settings child: id:{} in PlayerCharacterSettingsCollection", kKid);
    const std::string id = fmt::format("Missing SettingsID {} in Collection PlayerCharacters", kKid);
    return {child, id, child, id, fmt::format("The current character {} cannot be found, so Surfer plays", kKid)};
}

class ABrokenId : public Testing::PlayTest, public WithParamInterface<BrokenAsset> {};

// A settings asset whose ID does not decode is reported, and the game plays on without it.
TEST_P(ABrokenId, LeavesTheGamePlayable) {
    const std::string file = std::string(GetParam().Path) + ".json";
    const std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
    Game();
    AssetFiles::AddText(file, std::regex_replace(AssetFiles::Read(file), std::regex(R"re("ID": "([^"]{11})[^"]*")re"),
                                                 R"re("ID": "$1")re"));

    Play("wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener state:Running steer:well wait:WinScreen");
    std::vector<Matcher<const std::string&>> reported{HasSubstr("11 characters instead of 22"),
                                                      Eq(name + " has broken Guid!!!")};
    reported.insert(reported.end(), GetParam().Reported.begin(), GetParam().Reported.end());
    // A kind left out is reported at each place where the level asks for it, however many the level has.
    std::vector<std::string> errors = Game().TakeErrors();
    errors.erase(std::ranges::unique(errors).begin(), errors.end());
    EXPECT_THAT(errors, ElementsAreArray(reported));
    EXPECT_THAT(SaveFile(), HasSubstr(GetParam().Kept));
}

INSTANTIATE_TEST_SUITE_P(
    Of, ABrokenId,
    Values(BrokenAsset{"Settings/Quests/DailyQuests/Hello", {"A quest of DailyQuests has no ID and is left out"}},
           BrokenAsset{"Settings/PlayerCharacters/Kid", KidLookedUpTwice(),
                       R"("m_CurrentCharacterID":{"I":"Character-Kid--------A"})"},
           BrokenAsset{"Settings/Enemies/Bruiser", {"There is no enemy cba67712-6be0-2bba-1eaf-efbefbefbef8 to place"}},
           BrokenAsset{"Settings/Enemies/StreetBoss",
                       {"There is no final enemy f92c8b06-6b2b-eb79-7efb-efbefbefbef8 to kick, so "
                        "f82c8b06-9a17-1f72-befb-efbefbefbef8 stands in"}}),
    [](const auto& info) {
        const std::string path = info.param.Path;
        return path.substr(path.rfind('/') + 1);
    });

} // namespace
