#include "engine/runtime/file.h"
#include "stress/program_run.h"
#include "stress/small_disk.h"
#include "stress/stress_test.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

class Closing : public StressTest {
protected:
    pid_t StartTheProgram() const {
        const pid_t program = fork();
        if (program == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(PROGRAM_PATH, PROGRAM_PATH, "--size", "200x360", "--data-dir", Folder().c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        return program;
    }

    /// From just before its window opens, the program takes SIGTERM as it takes the window's close button.
    static bool ListensForClosing(pid_t program) {
        constexpr std::string_view kCaught = "SigCgt:";
        const std::string status = File::Read(fmt::format("/proc/{}/status", program)).value();
        const auto signals = std::stoull(status.substr(status.find(kCaught) + kCaught.size()), nullptr, 16);
        return (signals >> (SIGTERM - 1) & 1) != 0;
    }

    const TemporaryFolder m_Elsewhere; ///< Where the programs run.
};

TEST_F(Closing, InAnyFrameOfTheStartUpIsClean) {
    bool reachedTheMenu = false;
    for (int frames = 0; !reachedTheMenu; frames += 1 + frames / Amount(8, 1'000)) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 1'000);
        Game().Step(frames);
        reachedTheMenu = Game().TopScreenName() == "MainMenuScreen" && Game().IsInputFree();
        Game().Quit();
        // Services that are still starting refuse to be shut down, and go with the application.
        EXPECT_THAT(Game().TakeErrors(), testing::Each(testing::HasSubstr("Was not fully Initialized")));
        Quit();
    }
}

TEST_F(Closing, TheProgramExitsWithStatusZero) {
    for (int round = 0; round < Amount(4, 40); ++round) {
        const pid_t program = StartTheProgram();
        ASSERT_GT(program, 0);
        int status = 0;
        while (!ListensForClosing(program)) {
            ASSERT_EQ(waitpid(program, &status, WNOHANG), 0) << "the program ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(round * std::chrono::milliseconds(Amount(250, 100)));
        kill(program, SIGTERM);
        waitpid(program, &status, 0);
        EXPECT_EQ(status, 0) << "in round " << round;
    }
}

constexpr std::string_view kLost = "the progress since the last save is lost";

/// Whether the program ended by itself with that status.
bool EndedWith(const Ending& ending, int status) {
    return WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == status;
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

} // namespace
