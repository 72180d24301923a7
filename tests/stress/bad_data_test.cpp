#include "engine/math/random.h"
#include "engine/runtime/file.h"
#include "fuzz/readers.h"
#include "stress/stress_test.h"

#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

std::string Mutate(std::string text, RandomStream& random) {
    constexpr const char* kSplinters[] = {"",  "-",   "99999999999999999999", "null", "\"", "[", "\n", ";", "@",
                                          "#", "\xFF"};
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
        const int at = random.Range(0, static_cast<int>(text.size()) + 1);
        text.replace(at, random.Range(0, 4), kSplinters[random.Range(0, static_cast<int>(std::size(kSplinters)))]);
    }
    return text;
}

using Readers = TestWithParam<const char*>;

// The long form is tests/fuzz/main.cpp.
TEST_P(Readers, AcceptTheirSeedsAndSurviveDamagedCopies) {
    const TemporaryFolder folder;
    const auto reader = Fuzz::MakeReader(GetParam(), folder.Path());
    int refused = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_SEEDS) / GetParam())) {
        const std::string seed = File::Read(file).value();
        EXPECT_TRUE(reader->Read(seed)) << file;
        RandomStream random(1);
        for (int round = 0; round < 100; ++round) {
            const std::string input = Mutate(seed, random);
            EXPECT_NO_THROW(refused += reader->Read(input) ? 0 : 1) << input;
        }
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Of, Readers, ValuesIn(Fuzz::kReaderNames), [](const auto& info) { return info.param; });

class OutOfRange : public StressTest {
protected:
    /// Gives every field that `key` matches that value, then looks at each screen of the menu and plays a run.
    void PlayWith(const std::string& key, const std::string& value) {
        SCOPED_TRACE(key + " = " + value);
        const std::regex field("(\"(?:" + key + R"re()":)(?:-?\d+|\{"I":"[^"]*"\}|\[[^\]]*\]))re");
        ASSERT_TRUE(std::regex_search(m_Save, field));
        File::Replace(SavePath(), std::regex_replace(m_Save, field, "$01" + value));

        m_Options.FramesPerSecond = 10;
        for (const char* button : {"m_SkinSelection", "m_ShopButton", "m_QuestsButton", "m_OptionsButton"})
            EXPECT_NO_THROW(Play(fmt::format("back:menu tap:{} seconds:1", button)));
        EXPECT_NO_THROW(Play(fmt::format("{} steer:well back:menu", kStartRun)));
        // The game may complain of the data, but nothing in it may fail.
        EXPECT_THAT(Game().TakeErrors(), Each(AnyOf(StartsWith("Missing "), StartsWith("The save file"))));
        Quit();
    }

    const std::string m_Save = File::Read(FUZZ_SEEDS "/save/veteran").value();
};

TEST_F(OutOfRange, NumbersInASaveLeaveTheGamePlayable) {
    std::set<std::string> keys{
        "m_Level|m_Coins|m_CurrentTierIndex|AdUpdateTierIndex|_ticks|\\w*(?:Count|Counter|Time)"};
    const std::regex number(R"re("(\w+)":-?\d)re");
    for (std::sregex_iterator match(m_Save.begin(), m_Save.end(), number), end; IsLongRun() && match != end; ++match)
        keys.insert(match->str(1));

    for (const std::string& key : keys) {
        for (const char* value : {"-2147483648", "-1", "2147483647"})
            PlayWith(key, value);
    }
    PlayWith("m_Coins|_ticks", "9223372036854775807");
}

TEST_F(OutOfRange, UnknownIdsInASaveLeaveTheGamePlayable) {
    PlayWith("m_CurrentCharacterID|m_SettingsId", R"({"I":"Unknown--------------A"})");
    PlayWith("m_UnlockedCharacterIDs", R"([{"I":"Unknown--------------A"},{"I":"Theme-Neon-----------A"},{"I":""}])");
    PlayWith("OngoingPendingPurchases|m_ProcessedPurchasesToConsume", R"(["unknown",""])");
}

} // namespace
