/*
 * Stress tests launch the game on a data folder of its own and check what becomes of the files
 * when the folder is taken, unfit, out of room or holds something damaged. Some cases run a
 * program as a separate process with RunToItsEnd and judge its exit status and what it said, which
 * is collected in a second temporary folder so that the folder under test stays undisturbed.
 * Others play inside the test's process with Play and Quit, where a FailingCalls object makes the
 * disk fail for as long as it lives. Snapshot compares whole folders before and after, and
 * Describe compares what lies at a single path.
 */
#include "engine/platform/preferences.h"
#include "engine/runtime/file.h"
#include "stress/failing_calls.h"
#include "stress/program_run.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <sys/resource.h>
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
    // Sorted by path, so two snapshots compare equal whatever order the directory is read in.
    std::map<std::string, std::string> entries;
    const auto add = [&](const fs::path& path) {
        struct stat status{};
        // A link is measured itself, not what it leads to, so a link to nothing still has an entry
        // that can be compared.
        lstat(path.c_str(), &status);
        // The nanoseconds are padded to nine digits: 5 ns after second 12 reads 12.000000005, not
        // 12.5.
        entries[path] =
            fmt::format("{} bytes, changed {}.{:09}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    add(folder);
    // The iterator does not yield the folder it starts from, hence the separate entry above, and
    // it does not descend into links to folders.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        add(entry.path());
    return entries;
}

// 1,048,576 bytes. A file of exactly this size is still read; one byte more and only its size is
// compared, which keeps the huge file among the oddities out of memory.
constexpr std::uintmax_t kMostToCompare = 1 << 20;

/// What lies at the path: a regular file's content, or its size if it is large, or the kind of the entry.
std::string Describe(const fs::path& path) {
    // The link's own status is asked for, so a link to /dev/zero is named by its target instead of
    // being read without end. A pipe is never opened, which could block.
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
    // Where char is signed, a byte such as 0xC3 would be negative and count as below 0x20, so all
    // text beyond ASCII would be reported.
    const auto code = static_cast<unsigned char>(byte);
    // The newline passes because messages have lines; a tab does not. 0xFF occurs nowhere in valid
    // UTF-8, while 0x80 to 0xFE are let through as possible parts of it.
    return (code < 0x20 && code != '\n') || code == 0x7F || code == 0xFF;
}

using OneFolder = StressTest;

// The game played here stays open and so keeps the folder while both programs are tried on it.
// Since a snapshot holds the times of change, even a file rewritten with the same content would
// show.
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
        // A copy killed by a signal has a nonzero status too, so the test first asks whether it
        // exited by itself.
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

// One way in which a folder is unfit. Make runs in the test's process before the launch, and the
// name it returns need not be the folder itself: it may be a file, a link or a name that does not
// exist. Reason is a part of the message expected.
struct Unfit {
    const char* Name;
    /// Prepares the folder and returns the name to launch with.
    fs::path (*Make)(const fs::path& folder);
    const char* Reason;
    // Needed where permission bits cause the refusal, because root is not held to them.
    bool IsPlayer = false; ///< Run as a player without the rights of the system's administrator.
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's bytes.
void PrintTo(const Unfit& unfit, std::ostream* out) {
    *out << unfit.Name;
}

/// A folder that cannot hold the game's files is refused at launch, as an empty name is, and nothing is made.
class UnfitFolder : public StressTest, public WithParamInterface<Unfit> {};

TEST_P(UnfitFolder, IsRefusedWithTheReason) {
    const fs::path dataFolder = GetParam().Make(Folder());
    // The times at which folders change are left out: a file was tried in them.
    const auto entries = [&] {
        auto entries = Snapshot(Folder());
        for (auto& [path, state] : entries) {
            // A link to a folder does not count as a folder here, so it keeps its size and time
            // like a file.
            if (fs::is_directory(fs::symlink_status(path)))
                state = "a folder";
        }
        return entries;
    };
    // Taken after Make has run, so that only the launch can account for a difference.
    auto before = entries();
    const TemporaryFolder elsewhere;
    const auto asAPlayer = [] {
        constexpr uid_t kNobody = 65534;
        // The group is changed first, since a process that has given up root may no longer change
        // it. If either call fails, the exit status is the one the test expects, but the missing
        // message still fails the test.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(EXIT_FAILURE);
    };

    const Ending ending = RunToItsEnd({PROGRAM_PATH, "--size", "200x360", "--data-dir", dataFolder},
                                      elsewhere.Path() / "errors", GetParam().IsPlayer ? asAPlayer : nullptr);
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == EXIT_FAILURE) << ending.Status;
    EXPECT_THAT(ending.Said, HasSubstr(dataFolder.string() + " cannot hold the game's files"));
    EXPECT_THAT(ending.Said, AllOf(HasSubstr(GetParam().Reason), HasSubstr("--data-dir")));
    // A new lock is forgiven only where none stood before. In the two cases where the lock is a
    // link or a folder, its entry stays in the comparison.
    auto after = entries();
    // The lock is taken before the files within are tried.
    if (const std::string lock = Folder() / "lock"; !before.contains(lock))
        after.erase(lock);
    EXPECT_EQ(after, before);
    // A link inside LocalStorage leads to a "gone" beside it instead; if that were made, the
    // snapshots compared above would differ.
    EXPECT_FALSE(fs::exists(Folder() / "gone")) << "nothing is made where a link leads";
}

/// Leads from the data folder to a folder that is not there, say on a disk that is not mounted.
void LinkToNowhere(const fs::path& link) {
    // The link may lie in a LocalStorage that does not exist yet; a parent that is already there
    // is no error.
    fs::create_directories(link.parent_path());
    // The target comes first: F/lock leads to F/gone/lock. Because F/gone is missing as well,
    // opening the link cannot create the target either.
    fs::create_symlink(link.parent_path() / "gone" / link.filename(), link);
}

// Some reasons are the system's own texts for an error, such as "Is a directory" for opening a
// folder to write. The name of 300 letters exceeds the 255 bytes that Linux file systems commonly
// allow.
const Unfit kUnfitFolders[] = {
    {"APlainFile",
     [](const fs::path& folder) {
         File::Replace(folder / "notes.txt", "the player's own");
         return folder / "notes.txt";
     },
     "it is not a folder"},
    {"ALinkToNowhere",
     [](const fs::path& folder) {
         LinkToNowhere(folder / "data");
         return folder / "data";
     },
     "it is a link to"},
    {"ANameTooLong", [](const fs::path& folder) { return folder / std::string(300, 'n'); }, "File name too long"},
    {"ALocalStorageThatIsAFile",
     [](const fs::path& folder) {
         File::Replace(folder / "LocalStorage", "the player's own");
         return folder;
     },
     "LocalStorage is not a folder"},
    {"ALockThatIsALinkToNothing",
     [](const fs::path& folder) {
         LinkToNowhere(folder / "lock");
         return folder;
     },
     "lock is a link to"},
    {"ALockThatIsAFolder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "lock");
         return folder;
     },
     "Is a directory"},
    {"ASaveThatIsALinkToNothing",
     [](const fs::path& folder) {
         LinkToNowhere(folder / "LocalStorage/SandboxUserDataModules.dat");
         return folder;
     },
     "where nothing is"},
    {"PreferencesThatAreALinkToNothing",
     [](const fs::path& folder) {
         LinkToNowhere(folder / "preferences.json");
         return folder;
     },
     "where nothing is"},
    {"AFolderThatRefusesWrites",
     [](const fs::path& folder) {
         // Mode 0705: the owner may do everything, while the player, who is neither owner nor in
         // the group, may list and enter the folder but make nothing in it.
         fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
         return folder;
     },
     "Permission denied", true},
    {"ALocalStorageThatRefusesWrites",
     [](const fs::path& folder) {
         fs::create_directory(folder / "LocalStorage");
         // The folder itself is opened to everyone, so the lock can be made and the refusal comes
         // from LocalStorage alone.
         fs::permissions(folder, fs::perms::all);
         fs::permissions(folder / "LocalStorage",
                         fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
         return folder;
     },
     "Cannot make a file in", true},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Such, UnfitFolder, ValuesIn(kUnfitFolders), [](const auto& info) { return info.param.Name; });

TEST_F(OneFolder, AFileSizeLimitRefusesTheWriteAsAFullDiskDoes) {
    const TemporaryFolder elsewhere;
    // Room for the preferences, but not for the save.
    constexpr rlim_t kMostBytes = 2048;
    const Ending ending =
        RunToItsEnd({PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen"}, elsewhere.Path() / "errors", [] {
            // The limit outlives the launch of the program. A write past it raises SIGXFSZ, which
            // by default kills the process; only if the signal is ignored or handled does the
            // write fail with "File too large". The exit status checked below therefore also shows
            // that the signal did not end the game.
            const rlimit limit{.rlim_cur = kMostBytes, .rlim_max = RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(EXIT_FAILURE);
        });
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == EXIT_FAILURE) << ending.Status;
    EXPECT_THAT(ending.Said, HasSubstr("The player's data was not saved: Cannot write"));
    EXPECT_THAT(ending.Said, HasSubstr("the progress since the last save is lost: Cannot write"));
    EXPECT_THAT(ending.Said, HasSubstr("File too large"));
    EXPECT_THAT(Drafts(), IsEmpty());
    EXPECT_THAT(File::Read(Folder() / "preferences.json"), Optional(HasSubstr("an_vid_gvMygD")));
}

// As when the game's output goes through a pipe whose reader was closed.
TEST_F(OneFolder, ALogThatNobodyReadsAnyMoreDoesNotEndTheGame) {
    const TemporaryFolder elsewhere;
    const Ending ending =
        RunToItsEnd({PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen"}, elsewhere.Path() / "errors", [] {
            int ends[2];
            if (pipe(ends) != 0 || dup2(ends[1], STDERR_FILENO) < 0 || dup2(ends[1], STDOUT_FILENO) < 0)
                _exit(EXIT_FAILURE);
            // With the last reading end gone, a write to the pipe raises SIGPIPE, which ends a
            // process by default, or fails with EPIPE if the signal is ignored. The copies made by
            // dup2 keep the writing end open.
            close(ends[0]);
            close(ends[1]);
        });
    EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == EXIT_SUCCESS) << ending.Status;
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(OneFolder, AFileThatIsALinkIsWrittenWhereItLeadsAndStaysALink) {
    Play("wait:MainMenuScreen");
    Quit();
    // A copy kept in sync elsewhere.
    const TemporaryFolder synced;
    const std::vector<fs::path> files{SavePath(), Folder() / "preferences.json", Folder() / "Analytics/Cloud.jsonl"};
    std::map<fs::path, std::uintmax_t> sizes;
    for (const fs::path& file : files) {
        const fs::path target = synced.Path() / file.filename();
        // A rename works only within one file system, so both temporary folders must lie on the
        // same one. The game has quit by now and puts nothing new in the file's place before the
        // link is made.
        fs::rename(file, target);
        fs::create_symlink(target, file);
        sizes[file] = fs::file_size(target);
    }

    Play(kStartRun);
    Play("steer:well wait:WinScreen back:menu");
    // Changes the length of the preferences, which the comparison of sizes below relies on.
    Preferences::SetInt("tally", 7);
    Quit();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Describe(file), "a link to " + (synced.Path() / file.filename()).string());
        // The size is that of the link's target, so a difference shows that the second session
        // wrote through the link.
        EXPECT_NE(fs::file_size(file), sizes[file]);
    }
    EXPECT_THAT(File::Read(synced.Path() / "preferences.json"), Optional(HasSubstr("\"tally\"")));
    EXPECT_THAT(Drafts(), IsEmpty());
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(synced.Path()), fs::directory_iterator()), files.size())
        << "no draft is left beside a target";
    // A new launch has to read the progress back through the link.
    Play("wait:MainMenuScreen");
    EXPECT_EQ(Common().Level(), 1);
}

TEST_F(OneFolder, TextFromADamagedFileReachesTheTerminalEscaped) {
    fs::create_directories(SavePath().parent_path());
    const char kDamage[] = "Bad\x1B]0;pwned\x07\x1B[2J;1@{\"\0\xFF\":1}\n";
    // The length is given because the text holds a zero byte, at which a plain C string would end;
    // the 1 taken off is the closing zero. The sequences would set a terminal's title and clear
    // its screen.
    File::Replace(SavePath(), std::string(kDamage, sizeof kDamage - 1));
    const TemporaryFolder elsewhere;

    const Ending ending =
        RunToItsEnd({PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen"}, elsewhere.Path() / "errors");
    EXPECT_EQ(ending.Status, 0);
    // In the raw string, \x1b is four visible characters, not the escape byte.
    EXPECT_THAT(ending.Said, HasSubstr(R"(Bad\x1b]0;pwned\x07\x1b[2J;1@{"\x00\xff)"));
    EXPECT_THAT(ending.Said, Not(Contains(Truly(CouldSteerATerminal))));
}

TEST_F(OneFolder, AnOptionsValueReachesTheTerminalEscaped) {
    // Unlike the damaged save above, this holds no zero byte, since a command-line argument cannot
    // carry one.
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

    // The copy says when its start-up saves are done, so that the draft waited for is the one of the stalled write.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        close(started[0]);
        // The copy must leave through _exit whatever happens. If an exception or a return took it
        // back into the test framework, it would go on running the tests as a second process.
        try {
            Play("wait:MainMenuScreen");
            Common().AddCoins(1);
            // Set up only after the start-up saves, which need fsync to work. It must stay alive
            // through the save below, which then hangs with its draft on the disk.
            const auto stalled = FailingCalls::Stall("fsync");
            if (write(started[1], "s", 1) != 1)
                _exit(EXIT_FAILURE);
            Player().Save();
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }
    // If this end stayed open here, the read below would wait forever for a copy that died early.
    // Closed, the read returns 0 and the test fails.
    close(started[1]);
    char said = 0;
    ASSERT_EQ(read(started[0], &said, 1), 1) << "the copy ended before its write";
    close(started[0]);
    // The draft's name depends on the process that writes it, so the copy's id is passed, not this
    // one's.
    const fs::path draft = File::DraftPath(SavePath(), copy);
    int status = 0;
    while (!fs::exists(draft)) {
        // A result of 0 means that the copy still runs. Without this check, a copy that ended
        // early would leave the loop waiting for good.
        ASSERT_EQ(waitpid(copy, &status, WNOHANG), 0) << "the copy ended by itself";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so the copy gets no chance to clean up. Waiting for its end makes
    // sure that it holds nothing any more when the next launch begins.
    kill(copy, SIGKILL);
    waitpid(copy, &status, 0);
    ASSERT_TRUE(fs::exists(draft));

    Play("wait:MainMenuScreen");
    EXPECT_THAT(Drafts(), IsEmpty());
    // The coin added by the copy never reached the save, so the count is the old one.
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
    // Not const, because the lookup below uses []: a file that was removed gives an empty text and
    // fails the comparison.
    auto after = Snapshot(Folder());
    for (const std::string& name : theirs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(after[Folder() / name], before.at(Folder() / name));
    }
}

struct Damage {
    const char* Name;
    // A function rather than an object, since a FailingCalls acts from the moment it is made.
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
        // Only the rest of that one line is replaced, so the other entries stay readable and the
        // coins can be checked.
        File::Replace(SavePath(), std::regex_replace(veteran, std::regex("Quests;1@[^\n]*"), "Quests;1@{not JSON"));
    }
    const std::string damaged = Describe(SavePath());

    {
        // A folder that is read-only at launch is refused; this one turns so once the launch holds it.
        Game();
        // Ends with this block, after which the disk works again. The damaged save must stay
        // untouched all the same until the next launch.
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
    // Now the disk allows it, so the launch moves the damage aside, and this is the only error it
    // reports.
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(".unreadable-1")));
    EXPECT_EQ(Describe(SavePath().string() + ".unreadable-1"), damaged);
}

// FullDisk fails write alone, whereas ReadOnlyDisk also fails rename and mkdir.
INSTANTIATE_TEST_SUITE_P(On, UnkeptDamage,
                         Values(Damage{"AFullDisk", &FailingCalls::FullDisk, false},
                                Damage{"AReadOnlyDisk", &FailingCalls::ReadOnlyDisk, false},
                                Damage{"AReadOnlyDiskWithAPipe", &FailingCalls::ReadOnlyDisk, true}),
                         [](const auto& info) { return info.param.Name; });

// File is relative to the data folder. Make receives the full path, whose parent folder exists by
// then.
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
    // Described before the launch, to prove afterwards that the very same thing was moved and not
    // replaced.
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
         // The file grows to 1,099,511,627,776 bytes without data being written, so it takes
         // hardly any room where sparse files are supported. The shift needs the wide type, as 40
         // bits exceed an int.
         fs::resize_file(path, std::uintmax_t{1} << 40);
     }},
    {"PreferencesPipe", "preferences.json", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    {"PreferencesDevice", "preferences.json", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

INSTANTIATE_TEST_SUITE_P(InThePlaceOfAFile, OddFile, ValuesIn(kOddities),
                         [](const auto& info) { return info.param.Name; });

} // namespace
