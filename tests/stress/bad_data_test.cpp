/*
 * Feeds damaged, extreme and very large data to the single readers and to the whole game. The game
 * tests alter a stored save or another file in the player's folder while no game runs, launch on
 * it, and then check errors, warnings and the values that were loaded. They expect damage to cost
 * as little as possible: a field, an element or a line rather than the whole save. The last test
 * counts instructions to show that reading cost grows in step with the number of entries.
 */
#include "engine/math/random.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/file.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/json.h"
#include "fuzz/readers.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/currency_data.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/modules/statistic_data.h"
#include "stress/program_run.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Quenwick::User::DataModules::CurrencyValue;

namespace {

// Makes one to three changes, each replacing up to three bytes with a splinter. The upper bounds
// of Range are exclusive, as the index into kSplinters needs. In `[1,2]`, position 1, length 3 and
// `null` give `[null]`.
std::string Mutate(std::string text, RandomStream& random) {
    constexpr const char* kSplinters[] = {"",  "-",   "99999999999999999999", "null", "\"", "[", "\n", ";", "@",
                                          "#", "\xFF"};
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
        // The text's size is taken anew for each change, and a position equal to it is allowed:
        // the splinter is then appended, which also works for an empty text.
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
        // Each seed file starts from the same fixed random state, so its damaged copies do not
        // depend on the order of the directory or on other files.
        RandomStream random(1);
        for (int round = 0; round < 100; ++round) {
            const std::string input = Mutate(seed, random);
            EXPECT_NO_THROW(refused += reader->Read(input) ? 0 : 1) << input;
        }
    }
    // A reader may accept a damaged copy, but one that accepted them all would show that it checks
    // nothing.
    EXPECT_GT(refused, 0);
}

// The reader's name becomes the test's name, so it may hold only characters that GoogleTest allows
// there. It also names the folder of its seeds.
INSTANTIATE_TEST_SUITE_P(Of, Readers, ValuesIn(Fuzz::kReaderNames), [](const auto& info) { return info.param; });

// Plays the game on saves with extreme or unknown values. m_Save stays as it was read, so each
// call of PlayWith changes a fresh copy and the changes do not add up.
class OutOfRange : public StressTest {
protected:
    /// Gives every field that `key` matches that value, then looks at each screen of the menu and plays a run.
    void PlayWith(const std::string& key, const std::string& value) {
        SCOPED_TRACE(key + " = " + value);
        // `key` is a pattern and may list several names, as in `m_Coins|_ticks`. Group 1 keeps the
        // quoted name and the colon, and the rest matches the old value: a whole number, an ID
        // object, or an array up to its first closing bracket.
        const std::regex field("(\"(?:" + key + R"re()":)(?:-?\d+|\{"I":"[^"]*"\}|\[[^\]]*\]))re");
        ASSERT_TRUE(std::regex_search(m_Save, field));
        // The group is written with two digits because `value` may begin with one: `$1` before
        // `2147483647` would read as group 12. A dollar sign in `value` would be special too.
        File::Replace(SavePath(), std::regex_replace(m_Save, field, "$01" + value));

        m_Options.FramesPerSecond = 10;
        for (const char* button : {"m_SkinSelection", "m_ShopButton", "m_QuestsButton", "m_OptionsButton"})
            EXPECT_NO_THROW(Play(fmt::format("back:menu tap:{} seconds:1", button)));
        EXPECT_NO_THROW(Play(fmt::format("{} steer:well back:menu", kStartRun)));
        // The game may complain of the data, but nothing in it may fail.
        EXPECT_THAT(Game().TakeErrors(), Each(AnyOf(StartsWith("Missing "), StartsWith("The save file"),
                                                    StartsWith("The current character "), HasSubstr(" leaves out "))));
        Quit();
    }

    const std::string m_Save = File::Read(FUZZ_SEEDS "/save/veteran").value();
};

TEST_F(OutOfRange, NumbersInASaveLeaveTheGamePlayable) {
    // As one entry, this pattern changes all of these fields at once, which keeps a short run
    // short.
    std::set<std::string> keys{
        "m_Level|m_Coins|m_CurrentTierIndex|AdUpdateTierIndex|_ticks|\\w*(?:Count|Counter|Time)"};
    const std::regex number(R"re("(\w+)":-?\d)re");
    // Only a long run enters this loop, which adds every numeric field by itself. The set drops
    // names that occur more than once.
    for (std::sregex_iterator match(m_Save.begin(), m_Save.end(), number), end; IsLongRun() && match != end; ++match)
        keys.insert(match->str(1));

    for (const std::string& key : keys) {
        // The limits of a signed 32-bit integer, and the smallest step below zero.
        for (const char* value : {"-2147483648", "-1", "2147483647"})
            PlayWith(key, value);
    }
    // The largest signed 64-bit integer.
    PlayWith("m_Coins|_ticks", "9223372036854775807");
}

TEST_F(OutOfRange, UnknownIdsInASaveLeaveTheGamePlayable) {
    PlayWith("m_CurrentCharacterID|m_SettingsId", R"({"I":"Unknown--------------A"})");
    PlayWith("m_UnlockedCharacterIDs", R"([{"I":"Unknown--------------A"},{"I":"Theme-Neon-----------A"},{"I":""}])");
    PlayWith("OngoingPendingPurchases|m_ProcessedPurchasesToConsume", R"(["unknown",""])");
}

/// A player's save that has come to harm, and the launches of the game on it.
class DamagedSave : public StressTest {
protected:
    /// Launches the game on that save file. It must set the file aside as it stood, and load every other module.
    void LaunchOn(const std::string& text) {
        // The game must have quit before the file is replaced, or its own saving could overwrite
        // the damaged text.
        Quit();
        File::Replace(SavePath(), text);
        Play("wait:MainMenuScreen");
        // Exactly one error is expected, so this helper suits only texts that the game counts as
        // damaged.
        EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("copied to")));
        // m_Copies counts the launches of one test, because the copies are numbered onwards: the
        // second damaged save becomes `.unreadable-2`.
        EXPECT_EQ(File::Read(fmt::format("{}.unreadable-{}", SavePath().string(), ++m_Copies)), text);
        // The currency module stands for those that were not damaged, so no text passed in may
        // alter its value.
        EXPECT_THAT(Data().CurrencyData->CurrencyValues(), ElementsAre(Field(&CurrencyValue::Value, 4400)));
    }

    /// The warnings of this launch that name that text.
    std::vector<std::string> WarningsOf(std::string_view text) {
        std::vector<std::string> found;
        // A plain search for part of a line: a field's name also finds warnings about its
        // elements.
        std::ranges::copy_if(Game().Warnings(), std::back_inserter(found),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found;
    }

    /// The veteran's save, with one text replaced.
    std::string SaveWith(std::string_view from, std::string_view to) const {
        std::string text = m_Save;
        const std::size_t at = text.find(from);
        // An assertion that returns is not possible in a method with a result, so a missing text
        // is recorded as a failure and the save comes back unchanged.
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    const std::string m_Save = File::Read(FUZZ_SEEDS "/save/veteran").value();
    int m_Copies = 0;
};

TEST_F(DamagedSave, ALineThatStoresATextUnderVersion0IsDamageAndLeavesTheRestLoaded) {
    LaunchOn(SaveWith("CommonData;1@", "CommonData;0@"));
    EXPECT_EQ(Common().Coins(), 0);
    EXPECT_THAT(WarningsOf("CommonData;0@"), SizeIs(1));

    // The second launch reads what the first one saved, so an error here would mean that the
    // damage had been carried over.
    Relaunch();
    EXPECT_THAT(Game().TakeErrors(), IsEmpty()) << "the damage is not written again";
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".unreadable-2"));
}

TEST_F(DamagedSave, AValueThatCannotBeReadCostsOnlyItsField) {
    // Each row damages one value: a wrong type, a number too large for its field (2147483648 is
    // one above the 32-bit limit), a fraction, or a key given twice. A repeated key counts as
    // damage even if both values agree, as with m_Level. Field is the dotted path that the warning
    // must name.
    const struct {
        const char* From;
        const char* To;
        const char* Field;
    } cases[] = {
        {R"("m_Coins":109)", R"("m_Coins":"109")", "CommonData.m_Coins"},
        {R"("m_Coins":109)", R"("m_Coins":1e30)", "CommonData.m_Coins"},
        {R"("m_Level":1)", R"("m_Level":2147483648)", "CommonData.m_Level"},
        {R"("m_Level":1)", R"("m_Level":1.5)", "CommonData.m_Level"},
        {R"("m_Level":1)", R"("m_Level":1,"m_Level":1)", "CommonData.m_Level"},
        {R"("KickForceTier":{"m_CurrentTierIndex":1})", R"("KickForceTier":{"m_CurrentTierIndex":[1]})",
         "CommonData.KickForceTier.m_CurrentTierIndex"},
        {R"("SessionTotalTime":83)", R"("SessionTotalTime":null,"SessionTotalTime":83)", "Statistic.SessionTotalTime"},
    };
    for (const auto& [from, to, field] : cases) {
        SCOPED_TRACE(to);
        LaunchOn(SaveWith(from, to));
        // As a string_view, the name is compared by its text and not by its address.
        const std::string_view damaged = field;
        // A damaged field falls back to 0, while the others keep the values of the save.
        EXPECT_EQ(Common().Level(), damaged == "CommonData.m_Level" ? 0 : 1);
        EXPECT_EQ(Common().Coins(), damaged == "CommonData.m_Coins" ? 0 : 109);
        EXPECT_EQ(Common().KickForceTier()->GetCurrentTierIndex(false),
                  damaged.ends_with("m_CurrentTierIndex") ? 0 : 1);
        // This tier holds a field of the same name as the damaged one in KickForceTier, and must
        // keep its own value.
        EXPECT_EQ(Common().RunSpeedTier()->GetCurrentTierIndex(false), 1);
        EXPECT_THAT(WarningsOf(field), SizeIs(1));
    }

    // LaunchOn would demand an error and a copy, and this file must cause neither of them, so the
    // steps are done by hand.
    Quit();
    File::Replace(SavePath(), "\xEF\xBB\xBF" + m_Save);
    Play("wait:MainMenuScreen");
    EXPECT_EQ(Common().Coins(), 109) << "a byte-order mark is no damage";
}

TEST_F(DamagedSave, AnElementThatCannotBeReadCostsOnlyItself) {
    constexpr std::string_view kUnlocked = R"("m_UnlockedCharacterIDs":[{"I":"Character-Kid--------A"}])";
    constexpr std::string_view kKept = R"([{"I":"Character-Kid--------A"},{"I":"Character-Ninja------A"},)"
                                       R"({"I":"Character-Robot------A"},{"I":"Character-Surfer-----A"}])";
    // An ID that is too short, a number in place of the object, a number in place of the ID, and a
    // key given twice.
    for (const char* damaged :
         {R"({"I":"Character-Pirat"})", "7", R"({"I":5})", R"({"I":"Character-Pirate-----A","I":"x"})"}) {
        SCOPED_TRACE(damaged);
        // The damaged element is the third of five, so the warning must name index 2, and the
        // elements on both sides must survive in their order.
        const std::string unlocked =
            fmt::format(R"("m_UnlockedCharacterIDs":[{},{},{},{},{}])", R"({"I":"Character-Kid--------A"})",
                        R"({"I":"Character-Ninja------A"})", damaged, R"({"I":"Character-Robot------A"})",
                        R"({"I":"Character-Surfer-----A"})");
        LaunchOn(SaveWith(kUnlocked, unlocked));
        EXPECT_EQ(ToJson(Common().UnlockedCharacters()), kKept);
        EXPECT_THAT(WarningsOf("CommonData.m_UnlockedCharacterIDs[2]"), SizeIs(1));
        // Together with the check above, this shows that the list causes no warning besides the
        // one for index 2.
        EXPECT_THAT(WarningsOf("m_UnlockedCharacterIDs"), SizeIs(1));
    }

    // Index 1 holds a text instead of a number, so 1 and 3 remain and the count is 2.
    LaunchOn(SaveWith(R"("SubIds":[1])", R"("SubIds":[1,"x",3])"));
    EXPECT_EQ(Data().MiniNotificationsData->HasMiniNotification(1), 2);
    EXPECT_TRUE(Data().MiniNotificationsData->HasMiniNotification(1, 3));
    EXPECT_THAT(WarningsOf("MiniNotif.m_MiniNotifications[0].SubIds[1]"), SizeIs(1));

    Relaunch();
    EXPECT_THAT(Game().TakeErrors(), IsEmpty()) << "what was kept is saved";
    EXPECT_EQ(Data().MiniNotificationsData->HasMiniNotification(1), 2);
}

TEST_F(DamagedSave, ALineThatCannotBeReadYieldsToTheNextLineOfItsModule) {
    // The save holds 109 coins, so a 5 would show that the damaged line had been read after all.
    constexpr std::string_view kCoins = R"({"m_Coins":5})";
    const std::string badges = R"(MiniNotif;1@{"m_MiniNotifications":[{"ID":1,"SubIds":[1]},{"ID":1,"SubIds":[2]}]})";
    // JSON that breaks off, an array in place of an object, three versions that are not accepted,
    // and a list that gives the same ID twice.
    for (const std::string& damaged : {std::string(R"(CommonData;1@{"m_Coins":)"), std::string(R"(CommonData;1@[109])"),
                                       fmt::format("CommonData;0@{}", kCoins), fmt::format("CommonData;9@{}", kCoins),
                                       fmt::format("CommonData;x@{}", kCoins), badges}) {
        SCOPED_TRACE(damaged);
        // The damaged line comes before the good one of its module, and a further readable line
        // follows at the end. Level 7 must not be taken from that last line.
        LaunchOn(damaged + "\n" + m_Save + R"(CommonData;1@{"m_Level":7})" + "\n");
        EXPECT_EQ(Common().Coins(), 109) << "the first line that reads counts";
        EXPECT_EQ(Common().Level(), 1);
        EXPECT_EQ(Data().MiniNotificationsData->HasMiniNotification(1), 1);
        // A warning quotes only the start of a line: `CommonData;1@{"m_Coins":` is exactly 24
        // characters long. Shorter lines are searched for whole.
        EXPECT_THAT(WarningsOf(damaged.substr(0, 24)), SizeIs(1));
        EXPECT_THAT(WarningsOf("CommonData;1@{\"m_Level\":\" is left out: an earlier line"), SizeIs(1));
    }

    Relaunch();
    EXPECT_THAT(Game().TakeErrors(), IsEmpty());
    EXPECT_EQ(Common().Coins(), 109) << "the next save keeps the line that was read";
    EXPECT_EQ(Data().MiniNotificationsData->HasMiniNotification(1), 1);
}

TEST_F(DamagedSave, APreferenceThatCannotBeReadCostsOnlyItself) {
    // This first launch and exit leave a preferences file to damage.
    Play("wait:MainMenuScreen");
    Quit();
    const std::filesystem::path path = Folder() / "preferences.json";
    const std::string stored = File::Read(path).value();
    // The broken entry is put in right after the opening brace and ends in a comma, so another
    // entry has to follow. In an empty object the comma would spoil the whole file.
    ASSERT_THAT(stored, StartsWith("{\""));
    const std::string damaged = R"({"broken":{"int":0.5},)" + stored.substr(1);
    File::Replace(path, damaged);

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("preferences.json.unreadable-1")));
    EXPECT_EQ(File::Read(path.string() + ".unreadable-1"), damaged);
    EXPECT_THAT(WarningsOf("\"broken\""), SizeIs(1));
    // Every key stored before the damage must still be there.
    const Json before = Json::Parse(stored);
    for (const Json& entry : before.Members())
        EXPECT_TRUE(Preferences::HasKey(entry.Key())) << entry.Key();
    EXPECT_FALSE(Preferences::HasKey("broken"));
}

// How long such a file takes to load is measured by the benchmark Launch/PaddedSave.
TEST_F(DamagedSave, JunkLinesAreCountedRatherThanEachNamed) {
    // A multiple of three, so that each kind of junk below gets exactly a third of the lines.
    const int lines = Amount(60'000, 1'350'000);
    std::string text;
    // Lines of a known key before its readable one, which cannot be read: only a few of them are tried.
    for (int i = 0; i < lines / 3; ++i)
        text += fmt::format("Statistic;1@{{\"SessionCount\":{}\n", i);
    text += m_Save;
    for (int i = 0; i < lines; ++i) {
        // Lines without a key, of unknown keys, and of a known key again.
        constexpr const char* kJunk[] = {"junk line {} without a key, as a padded file holds",
                                         "Junk{};1@{{\"m_Coins\":1000000}}", "CommonData;1@{{\"m_Coins\":{}}}"};
        text += fmt::format(fmt::runtime(kJunk[i % 3]), i) + '\n';
    }
    LaunchOn(text);

    EXPECT_EQ(Common().Coins(), 109);
    EXPECT_THAT(Game().Warnings(), SizeIs(Le(30))) << "a few of each kind";
    // Five lines of each kind are named and the rest are counted: 60'000 lines give 20'000 of a
    // kind, so the summary says 19995.
    for (const char* kind : {"have no key", "have an unknown key", "repeat a key"})
        EXPECT_THAT(WarningsOf(fmt::format("{} more saved lines {}", lines / 3 - 5, kind)), SizeIs(1));
    EXPECT_THAT(WarningsOf("more saved lines cannot be read"), SizeIs(1));
    EXPECT_THAT(WarningsOf("more saved lines are not tried"), SizeIs(1));
    // The readable line of this module stands behind too many unreadable ones to be tried, so its
    // 83 is not loaded and the default remains.
    EXPECT_EQ(Data().StatisticData->SessionTotalTime, 0);
}

using LargeFile = StressTest;

// How long such files take to load is measured by the benchmarks Launch/ManyReminderChannels and
// Launch/ManyPreferences.
TEST_F(LargeFile, OfManyEntriesIsReadWhole) {
    const int entries = Amount(60'000, 600'000);
    // Only `entry` is a format string, so its own braces are doubled. `before` and `after` are
    // taken as they stand.
    const auto padded = [&](std::string_view before, std::string_view entry, std::string_view after) {
        std::string text(before);
        for (int i = 0; i < entries; ++i)
            text += (i > 0 ? "," : "") + fmt::format(fmt::runtime(entry), i);
        return text.append(after);
    };
    const struct {
        const char* Path;
        std::string Text;
        const char* Last; ///< Its last entry's key.
    } files[] = {
        {"Notifications/Schedule.json", padded(R"({"channels":{)", R"("c{}":{{}})", R"(},"scheduled":[]})"), "c"},
        {"preferences.json", padded("{", R"("p{}":{{"int":1}})", "}"), "p"},
    };
    for (const auto& [path, text, last] : files) {
        SCOPED_TRACE(path);
        Quit();
        File::Replace(Folder() / path, text);
        Play("wait:MainMenuScreen");
        EXPECT_THAT(Game().TakeErrors(), IsEmpty());
        Quit();
        // The last key must still be in the file after the game has quit: with 60'000 entries,
        // `p59999` for the preferences.
        EXPECT_THAT(File::Read(Folder() / path).value_or(""), HasSubstr(fmt::format("\"{}{}\"", last, entries - 1)));
        std::filesystem::remove(Folder() / path);
    }
}

/// The instructions that `read_file` carries out to hand that file to that reader, as valgrind counts them: a count
/// that depends neither on the speed of the machine nor on what else runs on it. Zero if the run failed.
double InstructionsToRead(const char* reader, const std::filesystem::path& input) {
    // Only the instruction count is needed, so the cache simulation is off and the profile goes to
    // /dev/null.
    const Ending ending =
        RunToItsEnd({VALGRIND_PATH, "--tool=cachegrind", "--cache-sim=no", "--cachegrind-out-file=/dev/null",
                     READ_FILE_PATH, fmt::format("--{}", reader), input.string()},
                    input.string() + ".said");
    std::smatch count;
    // WEXITSTATUS has a meaning only if WIFEXITED holds, so the order of these checks matters.
    if (!WIFEXITED(ending.Status) || WEXITSTATUS(ending.Status) != 0 ||
        !std::regex_search(ending.Said, count, std::regex(R"(I +refs: +([\d,]+))"))) {
        ADD_FAILURE() << "valgrind, which packages.txt names, could not count the run: " << ending.Said;
        return 0;
    }
    // Valgrind groups the digits with commas, at which stod would stop: `1,234,567` would become
    // 1.
    return std::stod(std::regex_replace(count.str(1), std::regex(","), ""));
}

// A reader that looks up every entry among those before it takes about 64 times the work for 8 times the entries.
TEST(LargeFileCost, GrowsWithTheNumberOfEntries) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "valgrind cannot run a program built with the address sanitizer";
#endif
    const auto entries = [](int count, std::string_view entry) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i > 0 ? "," : "") + fmt::format(fmt::runtime(entry), i);
        return text;
    };
    const struct {
        const char* Reader;
        std::function<std::string(int)> Text;
    } files[] = {
        {"preferences", [&](int count) { return "{" + entries(count, R"("p{}":{{"int":1}})") + "}"; }},
        {"schedule",
         [&](int count) { return R"({"channels":{)" + entries(count, R"("c{}":{{}})") + R"(},"scheduled":[]})"; }},
        {"save",
         [&](int count) {
             // Two costs in one input: a module with many keys, and a list with many elements.
             return "CommonData;1@{" + entries(count, R"("k{}":0)") + "}\n" +
                    R"(MiniNotif;1@{"m_MiniNotifications":[{"ID":1,"SubIds":[)" + entries(count, "{}") + "]}]}\n";
         }},
    };

    constexpr int kFew = 2000;
    const TemporaryFolder folder;
    for (const auto& [reader, text] : files) {
        SCOPED_TRACE(reader);
        std::vector<double> counts;
        // The run with a single entry measures what starting the program costs, whatever the
        // input.
        for (const int count : {1, kFew, 8 * kFew}) {
            const std::filesystem::path input = folder.Path() / fmt::format("{}-{}", reader, count);
            File::Replace(input, text(count));
            counts.push_back(InstructionsToRead(reader, input));
        }
        // Without the starting cost, linear work gives about 8, since 15'999 / 1'999 is 8.0, and
        // quadratic work gives about 64. The limit of 12 leaves room for work that grows slightly
        // faster than the input.
        const double ratio = (counts[2] - counts[0]) / (counts[1] - counts[0]);
        RecordProperty(reader, fmt::format("{:.2f}", ratio));
        EXPECT_LT(ratio, 12) << "for 8 times the entries";
    }
}

} // namespace
