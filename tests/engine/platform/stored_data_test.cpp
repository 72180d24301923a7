/*
 * Checks what the engine keeps on disk and what it refuses to pass on. The tests damage files or
 * starve the process of room, then read back through the engine or through File and compare the
 * errors logged. Relaunch ends one run and starts the next, so preferences seen after it have come
 * through their file. Translations and the addresses handed to the device come last.
 */
#include "engine/core/globals.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/file.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

using namespace Engine;
using namespace testing;

namespace {

class StoredData : public Testing::EngineTest {
protected:
    void Relaunch() {
        Shutdown();
        Launch();
    }
};

TEST_F(StoredData, AReplacementThatFailsHalfwayLeavesTheOldFileAndNoDraft) {
    const auto path = Folder() / "saves/file";
    File::Replace(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes hold "old" but not the 14 of the new text, so the write breaks off partway. Only
    // the soft limit drops; with the hard one kept, the process may raise it again.
    const rlimit nearlyFull{4, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(File::Replace(path, "more than fits"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(File::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(StoredData, PreferencesKeepTheirValuesAndTypesAcrossLaunches) {
    Preferences::SetInt("int", -3);
    // 16777216 is 2^24, which six significant digits would turn into 16777200. It is also whole,
    // so only a stored type tells it from an int: GetInt below gets its default of 7.
    Preferences::SetFloat("float", 16777216);
    Preferences::SetString("text", "{\"é\"}\n");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 16777216);
    EXPECT_EQ(Preferences::GetString("text"), "{\"é\"}\n");
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);

    Preferences::DeleteAll();
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(StoredData, PreferencesThatAreNotJsonAreSetAsideAndNeverOverwritten) {
    const std::string path = DataFolder::Path() / "preferences.json";
    // The first text is cut short; the second is valid JSON, but an array where an object belongs.
    // Each is put in place after the launch and still gets read, because preferences are read at
    // first use.
    for (const char* damaged : {"{\"a\":", "[{\"a\":{\"int\":1}}]"}) {
        File::Replace(path, damaged);
        EXPECT_FALSE(Preferences::HasKey("a"));
        Preferences::SetInt("c", 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.unreadable-")));
        Relaunch();
    }
    EXPECT_EQ(File::Read(path + ".unreadable-1"), "{\"a\":");
    EXPECT_EQ(File::Read(path + ".unreadable-2"), "[{\"a\":{\"int\":1}}]");
}

TEST_F(StoredData, APreferenceThatCannotBeReadCostsOnlyItselfAndTheFileIsCopiedFirst) {
    const std::string path = DataFolder::Path() / "preferences.json";
    int copies = 0;
    // In turn: no type, a string for an int, a fraction, one more than the largest int, a number
    // past the range of float, an unknown type, and a key given twice, of which neither value
    // counts.
    for (const char* damaged : {R"("b":2)", R"("b":{"int":"2"})", R"("b":{"int":2.5})", R"("b":{"int":2147483648})",
                                R"("b":{"float":1e99})", R"("b":{"bool":true})", R"("b":{"int":1},"b":{"int":2})"}) {
        SCOPED_TRACE(damaged);
        const std::string text = fmt::format(R"({{"a":{{"int":1}},{},"c":{{"string":"x"}}}})", damaged);
        File::Replace(path, text);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("a"), 1);
        EXPECT_EQ(Preferences::GetString("c"), "x");
        EXPECT_FALSE(Preferences::HasKey("b"));
        EXPECT_THAT(TakeLog(LogLevel::Warning), Each(AllOf(HasSubstr("preference"), HasSubstr("\"b\""))));
        // The numbers run on through the launches, so each damaged text keeps a copy of its own.
        const std::string copy = fmt::format("{}.unreadable-{}", path, ++copies);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(copy)));
        EXPECT_EQ(File::Read(copy), text);

        // Setting a value has the file written anew without "b", so the next launch finds nothing
        // to report.
        Preferences::SetInt("d", 1);
        Relaunch();
        EXPECT_EQ(Preferences::GetString("c"), "x");
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }

    File::Replace(path, "\xEF\xBB\xBF{\"a\":{\"int\":2}}");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("a"), 2) << "a byte-order mark is no damage";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StoredData, PreferencesThatCanBeNeitherReadNorMovedLastForTheLaunch) {
    const std::filesystem::path loop = DataFolder::Path() / "loop";
    std::filesystem::create_directories(DataFolder::Path());
    // A link to itself cannot be followed, so what lies below it can be neither opened nor
    // renamed.
    std::filesystem::create_symlink(loop, loop);
    DataFolder::Set(loop);

    Preferences::SetInt("a", 1);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("changes will not be saved")));
}

TEST_F(StoredData, TranslationsFollowTheChosenLanguageAndFallBackToTheFirst) {
    AddAsset("Texts/Terms", R"json({"type": "TermTable", "languages": [
        {"name": "English", "terms": {"Play": "Play", "Shop": "Shop"}},
        {"name": "Latin", "enabled": false},
        {"name": "French (Canada)", "terms": {"Play": "Jouer"}}]})json");
    EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("English", "French (Canada)"));

    // "French" finds "French (Canada)"; choosing the disabled Latin then changes nothing.
    Localization::SetCurrentLanguage("French");
    Localization::SetCurrentLanguage("Latin");
    EXPECT_EQ(Localization::CurrentLanguage(), "French (Canada)");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Jouer");
    EXPECT_EQ(Localization::GetTranslation("Shop"), "Shop");
    EXPECT_EQ(Localization::GetTranslation("Quit"), std::nullopt);
}

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    const auto device = std::make_shared<VirtualDevice>();
    Install<IDevice>(device);
    // The first could pass for a command's option and the second names a local file. The third
    // must arrive unchanged, shell characters and all.
    for (const char* url : {"--help", "file:///etc/passwd", "https://a.invalid/?id=$(x)"})
        Device::OpenUrl(url);
    EXPECT_THAT(device->OpenedUrls, ElementsAre("https://a.invalid/?id=$(x)"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

} // namespace
