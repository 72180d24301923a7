/*
 * Ends the game and its play tester at awkward moments, then checks the exit status, the printed
 * text and, where a save is owed, the save file. One test steps a game inside the test process,
 * one forks a child to take a signal, and the others start real programs. Those wait for a sign
 * that the program is ready, from /proc or its output, before they end it. The tests of an owed
 * save fill a small disk first; one group makes room again just before the way out.
 */
#include "engine/platform/stop_signals.h"
#include "engine/runtime/file.h"
#include "stress/program_run.h"
#include "stress/small_disk.h"
#include "stress/stress_test.h"
#include "stress/x_server.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kLost = "the progress since the last save is lost";
constexpr std::string_view kSaved = "The player's data is saved";

/// Whether the program ended by itself with that status.
bool EndedWith(const Ending& ending, int status) {
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first. A wait
    // status of 256 is exit 1; a status of 15 is death by SIGTERM and matches nothing here.
    return WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == status;
}

class Closing : public StressTest {
protected:
    /// From just before its window opens, the program takes SIGTERM as it takes the window's close button.
    static bool ListensForClosing(pid_t program) {
        constexpr std::string_view kCaught = "SigCgt:";
        const auto status = File::Read(fmt::format("/proc/{}/status", program));
        if (!status)
            return false;
        const auto signals = std::stoull(status->substr(status->find(kCaught) + kCaught.size()), nullptr, 16);
        // The mask holds signal n in bit n - 1: SIGTERM is 15, so bit 14, or 0x4000. The shift
        // binds tighter than the `&`.
        return (signals >> (SIGTERM - 1) & 1) != 0;
    }

    const TemporaryFolder m_Elsewhere; ///< Where the programs run.
};

TEST_F(Closing, InAnyFrameOfTheStartUpIsClean) {
    bool reachedTheMenu = false;
    // The step grows with the frame count, in whole numbers: with a divisor of 8, frames 0 to 8
    // are each tried, then 10, 12, 14, 16 and 19. With 1'000, no frame below the limit is left
    // out.
    for (int frames = 0; !reachedTheMenu; frames += 1 + frames / Amount(8, 1'000)) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 1'000);
        Game().Step(frames);
        // Asked before Quit, while the game still runs, so the round that reaches the menu is
        // closed too and is the last.
        reachedTheMenu = Game().TopScreenName() == "MainMenuScreen" && Game().IsInputFree();
        Quit();
    }
}

TEST_F(Closing, ASignalDuringTheStartUpEndsItAsCleanlyAsOneLater) {
    struct Program {
        std::vector<std::string> Arguments;
        int Status;
        std::string_view Says; ///< Of the signal.
    };
    const Program programs[] = {
        {{PROGRAM_PATH, "--size", "200x360", "--data-dir", Folder()}, EXIT_SUCCESS, ""},
        {{PLAYTEST_PATH, "--data-dir", Folder(), "wait:MainMenuScreen", "seconds:3600"},
         EXIT_FAILURE,
         "stopped by a signal (Terminated)"},
    };
    for (const auto& [arguments, exitStatus, says] : programs) {
        for (int round = 0; round < Amount(4, 40); ++round) {
            SCOPED_TRACE(fmt::format("{} in round {}", arguments.front(), round));
            RunningProgram program(arguments, m_Elsewhere.Path() / "errors");
            // Before the handler is in place, SIGTERM would kill the program by its default
            // action, and EndedWith would be false.
            while (!ListensForClosing(program.Id()))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Later rounds strike later: at 250 ms a round, rounds 0 to 3 wait 0, 250, 500 and 750
            // ms.
            std::this_thread::sleep_for(round * std::chrono::milliseconds(Amount(250, 100)));
            kill(program.Id(), SIGTERM);

            const Ending ending = program.Await();
            EXPECT_TRUE(EndedWith(ending, exitStatus)) << ending.Status << "\n" << ending.Said;
            EXPECT_THAT(ending.Said, AllOf(HasSubstr(says), Not(HasSubstr("error:")), Not(HasSubstr("has quit"))));
        }
    }
}

// The signal may come in the last frame of a step, or while the play tester readies its game.
TEST_F(Closing, ASignalBetweenStepsIsReportedAsSuchByThePlayTester) {
    const pid_t tester = fork();
    ASSERT_GE(tester, 0);
    if (tester == 0) {
        bool isReported = false;
        try {
            StopSignals::Catch();
            Play("wait:MainMenuScreen");
            // No step is running here, so the next Play has to notice the signal and throw.
            // Without the Catch above, the default action would kill the child at this line.
            raise(SIGTERM);
            Play("seconds:1");
        } catch (const Playtest::StepFailure& failure) {
            isReported = std::string_view(failure.what()).find("stopped by a signal (Terminated)") != std::string::npos;
        } catch (...) {
        }
        // _exit skips the exit handlers and buffered output that the child has copied from the
        // test runner. No failure, or one of another kind, leaves isReported false.
        _exit(isReported ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(tester, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
}

/// The real program, on a disk of its own that is full from its first save on.
class ClosingWithAnOwedSave : public Closing {
protected:
    void SetUp() override {
        if (!m_Disk.IsMounted())
            GTEST_SKIP() << m_Disk.Refusal();
        m_Disk.Fill();
    }

    std::filesystem::path DataFolder() const { return m_Disk.Path() / "data"; }
    std::filesystem::path SaveFile() const { return DataFolder() / "LocalStorage/SandboxUserDataModules.dat"; }

    /// Once the first try again has failed; the next is seconds away, so only the way out can write the save.
    bool AwaitOwing(RunningProgram& program) {
        // ASSERT macros return no value, so a bool function cannot use them; the callers assert on
        // the result instead.
        const bool isOwing = program.AwaitSaying("The player's data is still not saved");
        EXPECT_TRUE(isOwing) << program.Said();
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        return isOwing;
    }

    SmallDisk m_Disk;
};

TEST_F(ClosingWithAnOwedSave, ThatCannotBeWrittenEndsWithStatusOne) {
    {
        SCOPED_TRACE("the game");
        RunningProgram program({PROGRAM_PATH, "--size", "200x360", "--data-dir", DataFolder()},
                               m_Elsewhere.Path() / "errors");
        ASSERT_TRUE(AwaitOwing(program));
        kill(program.Id(), SIGTERM);
        const Ending ending = program.Await();
        EXPECT_TRUE(EndedWith(ending, EXIT_FAILURE)) << ending.Status;
        EXPECT_THAT(ending.Said, HasSubstr(kLost));
    }
    {
        SCOPED_TRACE("the play tester");
        const Ending ending = RunToItsEnd({PLAYTEST_PATH, "--data-dir", DataFolder(), "wait:MainMenuScreen"},
                                          m_Elsewhere.Path() / "errors");
        EXPECT_TRUE(EndedWith(ending, EXIT_FAILURE)) << ending.Status;
        EXPECT_THAT(ending.Said, HasSubstr(kLost));
    }
}

struct WayOut {
    const char* Name;
    bool IsInAWindow;
    void (*End)(const RunningProgram& program, XServer& display);
    int Status;
    std::string_view Says; ///< Of the way out.

    friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.Name; }
};

class ClosingWithAnOwedSaveBy : public ClosingWithAnOwedSave, public testing::WithParamInterface<WayOut> {
protected:
    void SetUp() override {
        ClosingWithAnOwedSave::SetUp();
        if (GetParam().IsInAWindow && !m_Display.IsRunning())
            GTEST_SKIP() << m_Display.Refusal();
    }

    XServer m_Display;
};

TEST_P(ClosingWithAnOwedSaveBy, WritesItOnceThereIsRoom) {
    const WayOut& way = GetParam();
    RunningProgram program(
        {PROGRAM_PATH, "--size", "200x360", "--data-dir", DataFolder()}, m_Elsewhere.Path() / "errors",
        way.IsInAWindow ? std::map<std::string, std::string>{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", m_Display.Name()}}
                        : std::map<std::string, std::string>{});
    ASSERT_TRUE(AwaitOwing(program));
    // Only now, after the failed attempt: with room any earlier, the program could have written
    // the save before its way out.
    m_Disk.MakeRoom();
    way.End(program, m_Display);

    const Ending ending = program.Await();
    EXPECT_TRUE(EndedWith(ending, way.Status)) << ending.Status << "\n" << ending.Said;
    // Cut at the last report of a failed save, so that what follows shows the order: first the way
    // out, then the save. A save reported before the way out would not count.
    const std::string said = ending.Said.substr(ending.Said.rfind("still not saved"));
    const auto endAt = said.find(way.Says);
    ASSERT_NE(endAt, std::string::npos) << said;
    EXPECT_NE(said.find(kSaved, endAt), std::string::npos) << "written after the way out began:\n" << said;
    // Xlib's default handlers print these messages and exit with status 1 themselves, so the
    // status alone would not show that the game handled the loss.
    EXPECT_THAT(said, AllOf(Not(HasSubstr(kLost)), Not(HasSubstr("X Error")), Not(HasSubstr("X connection"))));
    EXPECT_THAT(File::Read(SaveFile()).value_or(""), HasSubstr("CommonData;1@"));
}

INSTANTIATE_TEST_SUITE_P(
    Way, ClosingWithAnOwedSaveBy,
    testing::Values(WayOut{"OfASignal", false,
                           [](const RunningProgram& program, XServer&) { kill(program.Id(), SIGTERM); }, 0, ""},
                    WayOut{"OfTheDisplayGone", true, [](const RunningProgram&, XServer& display) { display.Kill(); }, 1,
                           "The game's window is lost, so the game ends: the connection to the display"},
                    WayOut{"OfTheWindowDestroyedFromOutside", true,
                           [](const RunningProgram& program, XServer& display) {
                               // Exactly one window must go. The text expected below stops at
                               // "Bad", the start of X error names such as BadWindow, so whichever
                               // request fails first will match.
                               EXPECT_EQ(display.DestroyWindowsOf(program.Id()), 1);
                           },
                           1, "The game's window is lost, so the game ends: the display refused a request: Bad"}),
    [](const auto& info) { return info.param.Name; });

} // namespace
