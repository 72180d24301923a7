#include "engine/runtime/file.h"
#include "stress/failing_calls.h"
#include "stress/program_run.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Each entry below the folder, and the folder itself, with its size and the time of its last change.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    const auto add = [&](const fs::path& path) {
        struct stat status{};
        lstat(path.c_str(), &status);
        entries[path] =
            fmt::format("{} bytes, changed {}.{:09}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    add(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        add(entry.path());
    return entries;
}

constexpr std::uintmax_t kMostToCompare = 1 << 20;

/// What lies at the path: a regular file's content, or its size if it is large, or the kind of the entry.
std::string Describe(const fs::path& path) {
    switch (fs::symlink_status(path).type()) {
    case fs::file_type::regular:
        return fs::file_size(path) > kMostToCompare ? fmt::format("{} bytes", fs::file_size(path))
                                                    : File::Read(path).value();
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::symlink:
        return "a link to " + fs::read_symlink(path).string();
    case fs::file_type::not_found:
        return "nothing";
    default:
        return "something else";
    }
}

/// A byte that a terminal takes for a command, or that is not text.
bool CouldSteerATerminal(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return (code < 0x20 && code != '\n') || code == 0x7F || code == 0xFF;
}

using OneFolder = StressTest;

TEST_F(OneFolder, ASecondCopyIsRefusedAndTouchesNothing) {
    Play("wait:MainMenuScreen");
    const auto before = Snapshot(Folder());
    const TemporaryFolder elsewhere;

    const std::vector<std::vector<std::string>> copies{
        {PROGRAM_PATH, "--size", "200x360", "--data-dir", Folder()},
        {PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.front());
        const Ending ending = RunToItsEnd(copy, elsewhere.Path() / "errors");
        EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) != 0) << ending.Status;
        EXPECT_THAT(ending.Said, HasSubstr(Folder().string() + " is in use by another copy of the game"));
        EXPECT_EQ(Snapshot(Folder()), before);
    }
}

TEST_F(OneFolder, AnEmptyNameIsRefusedBeforeAnyFolderIsTouched) {
    const TemporaryFolder elsewhere;
    const std::vector<std::vector<std::string>> copies{
        {PROGRAM_PATH, "--size", "200x360", "--data-dir", ""},
        {PLAYTEST_PATH, "--data-dir", "", "wait:MainMenuScreen"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.front());
        const Ending ending = RunToItsEnd(copy, elsewhere.Path() / "errors");
        EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) != 0) << ending.Status;
        EXPECT_THAT(ending.Said, HasSubstr("--data-dir"));
        EXPECT_THAT(Snapshot(elsewhere.Path()), SizeIs(2)) << "the folder and the errors, and nothing else";
    }
}

TEST_F(OneFolder, TextFromADamagedFileReachesTheTerminalEscaped) {
    fs::create_directories(SavePath().parent_path());
    const char kDamage[] = "Bad\x1B]0;pwned\x07\x1B[2J;1@{\"\0\xFF\":1}\n";
    File::Replace(SavePath(), std::string(kDamage, sizeof kDamage - 1));
    const TemporaryFolder elsewhere;

    const Ending ending =
        RunToItsEnd({PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen"}, elsewhere.Path() / "errors");
    EXPECT_EQ(ending.Status, 0);
    EXPECT_THAT(ending.Said, HasSubstr(R"(Bad\x1b]0;pwned\x07\x1b[2J;1@{"\x00\xff)"));
    EXPECT_THAT(ending.Said, Not(Contains(Truly(CouldSteerATerminal))));
}

TEST_F(OneFolder, AnOptionsValueReachesTheTerminalEscaped) {
    const std::string value = "\x1B]0;pwned\x07\x1B[2J\xFF";
    const TemporaryFolder elsewhere;
    const std::vector<std::vector<std::string>> copies{
        {PROGRAM_PATH, "--msaa", value},
        {PLAYTEST_PATH, "--data-dir", Folder(), "--fps", value, "wait:MainMenuScreen"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.front());
        const Ending ending = RunToItsEnd(copy, elsewhere.Path() / "errors");
        EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) != 0) << ending.Status;
        EXPECT_THAT(ending.Said, HasSubstr(R"(\x1b]0;pwned\x07\x1b[2J\xff)"));
        EXPECT_THAT(ending.Said, HasSubstr("Usage:")) << "the help follows";
        EXPECT_THAT(ending.Said, Not(Contains(Truly(CouldSteerATerminal))));
    }
}

TEST_F(OneFolder, ACopyKilledInTheMiddleOfAWriteLeavesNeitherItsLockNorItsDraft) {
    Play("wait:MainMenuScreen");
    const std::int64_t coins = Common().Coins();
    Quit();

    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        try {
            Play("wait:MainMenuScreen");
            Common().AddCoins(1);
            const auto stalled = FailingCalls::Stall("fsync");
            Player().Save();
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }
    const fs::path draft = File::DraftPath(SavePath(), copy);
    int status = 0;
    while (!fs::exists(draft)) {
        ASSERT_EQ(waitpid(copy, &status, WNOHANG), 0) << "the copy ended by itself";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(copy, SIGKILL);
    waitpid(copy, &status, 0);
    ASSERT_TRUE(fs::exists(draft));

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Drafts(), IsEmpty());
    EXPECT_EQ(Common().Coins(), coins);
}

TEST_F(OneFolder, ALaunchRemovesOnlyTheDraftsOfItsOwnWrites) {
    // A folder of the player's own, chosen with --data-dir.
    const std::vector<std::string> theirs{"thesis.2024.tmp", "photos/holiday.1.tmp", "LocalStorage/notes.7.tmp",
                                          "photos/2024/holiday.2.tmp"};
    for (const std::string& name : theirs)
        File::Replace(Folder() / name, "the player's own");
    const auto before = Snapshot(Folder());

    Play("wait:MainMenuScreen");
    Quit();
    auto after = Snapshot(Folder());
    for (const std::string& name : theirs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(after[Folder() / name], before.at(Folder() / name));
    }
}

struct Damage {
    const char* Name;
    FailingCalls (*Disk)();
    bool IsPipe; ///< Else a save whose quests are not JSON.
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

/// The game finds a damaged save that the disk will not let it keep aside.
class UnkeptDamage : public StressTest, public WithParamInterface<Damage> {};

TEST_P(UnkeptDamage, IsLeftAloneWhileTheGamePlaysOn) {
    const std::string veteran = File::Read(FUZZ_SEEDS "/save/veteran").value();
    if (GetParam().IsPipe) {
        fs::create_directories(SavePath().parent_path());
        ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
    } else {
        File::Replace(SavePath(), std::regex_replace(veteran, std::regex("Quests;1@[^\n]*"), "Quests;1@{not JSON"));
    }
    const std::string damaged = Describe(SavePath());

    {
        const auto disk = GetParam().Disk();
        Play("wait:MainMenuScreen");
    }
    if (!GetParam().IsPipe)
        EXPECT_EQ(Common().Coins(), 109) << "what could be read is played";
    Play(kStartRun);
    Play("steer:well wait:WinScreen back:menu");
    Game().Quit();
    EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("progress is not being kept")).Times(1));
    Quit();
    EXPECT_EQ(Describe(SavePath()), damaged);

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(".unreadable-1")));
    EXPECT_EQ(Describe(SavePath().string() + ".unreadable-1"), damaged);
}

INSTANTIATE_TEST_SUITE_P(On, UnkeptDamage,
                         Values(Damage{"AFullDisk", &FailingCalls::FullDisk, false},
                                Damage{"AReadOnlyDisk", &FailingCalls::ReadOnlyDisk, false},
                                Damage{"AReadOnlyDiskWithAPipe", &FailingCalls::ReadOnlyDisk, true}),
                         [](const auto& info) { return info.param.Name; });

struct Oddity {
    const char* Name;
    const char* File;
    void (*Make)(const fs::path& path);
};

void PrintTo(const Oddity& oddity, std::ostream* out) {
    *out << oddity.Name;
}

/// The game finds something other than a file of its own in the place of one.
class OddFile : public StressTest, public WithParamInterface<Oddity> {};

TEST_P(OddFile, IsMovedAsideAndTheGameStarts) {
    const fs::path path = Folder() / GetParam().File;
    fs::create_directories(path.parent_path());
    GetParam().Make(path);
    const std::string odd = Describe(path);

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(path.string() + ".unreadable-1")));
    EXPECT_EQ(Describe(path.string() + ".unreadable-1"), odd);
}

constexpr Oddity kOddities[] = {
    {"Pipe", "LocalStorage/SandboxUserDataModules.dat", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    {"Device", "LocalStorage/SandboxUserDataModules.dat",
     [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"Huge", "LocalStorage/SandboxUserDataModules.dat",
     [](const fs::path& path) {
         File::Replace(path, "");
         fs::resize_file(path, std::uintmax_t{1} << 40);
     }},
    {"PreferencesPipe", "preferences.json", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    {"PreferencesDevice", "preferences.json", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

INSTANTIATE_TEST_SUITE_P(InThePlaceOfAFile, OddFile, ValuesIn(kOddities),
                         [](const auto& info) { return info.param.Name; });

} // namespace
