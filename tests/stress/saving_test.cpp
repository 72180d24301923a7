/*
 * Cuts saves short with failing file calls, kills, stop signals and failures of the launch, and
 * checks what the disk then holds. One fixture saves the user's data directly; the others play the
 * whole game and mostly judge it by the save file or by a second launch. Where the game has to
 * die, it plays in a forked child that reports through shared memory, while the parent waits for
 * the report, sends the signal, reaps the child and only then looks at the disk. Simulated disk
 * trouble lasts as long as its `FailingCalls` object, so the scopes of these objects matter.
 */
#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/launch_failure.h"
#include "engine/math/random.h"
#include "engine/platform/preferences.h"
#include "engine/platform/stop_signals.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/currency_data.h"
#include "game/data/user_fixture.h"
#include "game/gui/run/win_screen.h"
#include "game/monetisation/ads/ads_service.h"
#include "outside/ads/local_offerwall.h"
#include "stress/failing_calls.h"
#include "stress/stress_test.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <thread>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Orvalis::Game::Ads::AdsService;
using Orvalis::Game::Ads::OfferwallType;
using Outside::LocalOfferwall;
using Quenwick::User::DataModules::Currency;

namespace {

class FailedSave : public UserTest {
protected:
    /// Saves one more coin while the call of that number fails. Returns its name; empty if the save makes fewer calls.
    std::string SaveWithFailure(int number, int error) {
        const std::int64_t before = Common().Coins();
        Common().AddCoins(1);
        bool reported = false;
        std::string call;
        {
            // Lives only in this block, so that the calls `LoadUser` makes below are neither
            // counted nor failed. Its count starts at 0 for each save.
            const auto calls = FailingCalls::One(number, error);
            try {
                m_User->Save();
            } catch (const std::system_error&) {
                reported = true;
            }
            call = calls.Failed();
        }

        LoadUser();
        // A save that returns must have written the new state, while one that throws may have left
        // either. With 5 coins before, a reported failure allows 5 or 6, and a silent one only 6.
        EXPECT_THAT(Common().Coins(), AnyOf(before + 1, reported ? before : before + 1)) << call << " " << error;
        return call;
    }
};

TEST_F(FailedSave, WhicheverCallFailsTheNextLaunchFindsTheOldOrTheNewState) {
    std::set<std::string> failed;
    for (const bool isFirstSave : {true, false}) {
        for (const int error : {EIO, ENOSPC, EACCES, EINTR}) {
            // Fails call 0, then call 1 and so on. The loop ends when a save finishes before it
            // reaches the number: one of seven calls is tried with 0 to 6 and stops it at 7.
            for (int number = 0;; ++number) {
                if (isFirstSave) {
                    // Done for every number, since the try before may have left a folder or a
                    // file, and the save would then no longer be a first one.
                    std::filesystem::remove_all(SavePath().parent_path());
                    LoadUser();
                }
                const std::string call = SaveWithFailure(number, error);
                if (call.empty())
                    break;
                failed.insert(call);
            }
        }
    }
    // Gathered over both kinds of save and all errors. If saving starts to use another call, or
    // stops using one of these, this list has to change with it.
    EXPECT_THAT(failed, UnorderedElementsAre("stat", "mkdir", "open", "write", "fsync", "close", "rename"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(SavePath().parent_path())), 1) << "no litter";
}

class Saving : public StressTest {
protected:
    static constexpr const char* kTally = "tally";

    // Reads the first currency in the list, which may still be empty before anything was earned.
    int Gems() {
        const auto& values = Data().CurrencyData->CurrencyValues();
        return values.empty() ? 0 : values.front().Value;
    }

    /// In every frame it saves one more gem, then the same number as a preference, and then reports that number.
    [[noreturn]] void PlayUntilKilled(std::atomic<int>& saved) {
        try {
            Play(kStartRun);
            Game().OnFrame = [&] {
                Data().CurrencyData->Add(Currency::Gem, 1);
                Player().Save(/*force=*/true);
                Preferences::SetInt(kTally, Gems());
                // Has to come last. At a kill the disk may then be one ahead of this number, but
                // it must not be behind it.
                saved = Gems();
            };
            while (true)
                Play(fmt::format("steer:well {}", kStartRun));
        } catch (...) {
            // The child is a copy of the whole test process. An exception that got out of here
            // would reach the test framework, and the child would go on with the tests as a second
            // runner.
            _exit(EXIT_FAILURE);
        }
    }
};

TEST_F(Saving, AKillAtAnyMomentLeavesTheOldOrTheNewState) {
    // Mapped as shared and before the fork, so that the parent sees what the child stores;
    // ordinary memory would be copied, and the parent would wait for ever.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>;
    RandomStream random(1);
    m_Options.FramesPerSecond = 20;

    for (int round = 0; round < Amount(8, 200); ++round) {
        // The data folder carries over from round to round, but this number starts again, so that
        // the wait below ends with the first save of this round's child.
        saved = 0;
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
            PlayUntilKilled(saved);

        int status = 0;
        while (saved == 0) {
            // `waitpid` gives 0 while the child runs. Without this check, a child that fails
            // before its first save would leave the loop spinning without end.
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The delay is counted in microseconds so that the kill can land inside a save as well as
        // between two. The fixed seed above repeats the same delays in each run of the test.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, Amount(50'000, 500'000))));
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        // Shows that the child was still playing when the kill came, and had not left through
        // `_exit`.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        Play("wait:MainMenuScreen");
        EXPECT_THAT(Drafts(), IsEmpty());
        // If the child reported 7, the disk holds 7, or 8 when the kill came after the next save
        // but before its report. A 6 would be a lost save, and a 9 is impossible with one gem a
        // frame.
        EXPECT_THAT(Gems() - saved, AnyOf(0, 1));
        EXPECT_THAT(Preferences::GetInt(kTally) - saved, AnyOf(0, 1));
        // The next fork then copies no running game, and the next child has to load what this
        // round left on the disk.
        Quit();
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Saving, TheGameGoesOnWithAFullDiskAndCatchesUpOnceThereIsRoom) {
    {
        const auto calls = FailingCalls::FullDisk();
        Play(kStartRun);
        Play("steer:well wait:WinScreen back:menu");
        EXPECT_THAT(Game().TakeErrors(), AllOf(Contains(HasSubstr("not saved")), Each(HasSubstr("No space left"))));
    }
    // Still the same launch: the first win exists only in memory, and quitting before this point
    // would test something else.
    Play(kStartRun);
    Play("steer:well wait:WinScreen back:menu");
    Quit();

    Play("wait:MainMenuScreen");
    // One win under the full disk and one after it. The second launch knows both, so the later
    // save also carried what the earlier one could not write.
    EXPECT_EQ(Common().Level(), 2);
}

/// A game that a stop signal ends, in a process of its own.
class SignalledGame : public StressTest {
protected:
    /// Plays `play` in the process, which then steps on in real time until `signal` arrives. Returns whether `play`
    /// found what it expected, and the process then ended as a stop signal ends the game.
    bool PlayUntilStopped(int signal, const std::function<bool()>& play) {
        enum : int { kPlaying, kReady, kNotReady };
        void* shared =
            mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto& stage = *new (shared) std::atomic<int>(kPlaying);

        const pid_t game = fork();
        if (game == 0) {
            // Stays a failure unless a step is ended by the expected signal. Another exception, or
            // no signal before the frames run out, leaves it as it is.
            int status = EXIT_FAILURE;
            try {
                // Must come before `stage` changes, because the parent sends the signal as soon as
                // it sees that. An uncaught signal would kill the process, and it would not exit
                // with a status.
                StopSignals::Catch();
                // An expectation that fails in the child is recorded only in the child's copy of
                // the test framework. What `play` finds therefore has to come back as its result.
                stage = play() ? kReady : kNotReady;
                // Slower than the game's own tries of an owed save, so that only the way out can write it; ten
                // seconds at most.
                for (int frame = 0; frame < 200; ++frame) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    Game().Step();
                }
            } catch (const Playtest::StepFailure&) {
                Game().Quit();
                status = StopSignals::Caught() == signal && !Game().Failure() ? EXIT_SUCCESS : EXIT_FAILURE;
            } catch (...) {
            }
            _exit(status);
        }

        int status = 0;
        // Also ends if the child dies before it reports; `stage` is then still `kPlaying`, and the
        // method returns false.
        while (stage == kPlaying && waitpid(game, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Read before the memory is unmapped below.
        const bool isReady = stage == kReady;
        kill(game, signal);
        waitpid(game, &status, 0);
        munmap(shared, sizeof(std::atomic<int>));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
        return isReady && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
};

/// A level is won while the disk is full, and then there is room again.
class OwedSave : public SignalledGame {
protected:
    /// The level that the save file holds; -1 for none.
    int LevelOnDisk() const {
        const auto text = File::Read(SavePath());
        std::smatch level;
        // Searches the text of the file instead of loading it, so that the running game keeps its
        // own state. `"m_Level":12` gives 12; no file, or no such entry, gives -1.
        return text && std::regex_search(*text, level, std::regex(R"("m_Level":(\d+))")) ? std::stoi(level[1]) : -1;
    }

    /// Ends with the level won in memory and owed to the disk. No step of the game follows the room made again.
    void WinWhileTheDiskIsFull(std::string_view thenWhileFull = "") {
        // There is still room here, so the launch leaves a save with level 0. The check below
        // relies on it, as it would find -1 without a file.
        Play("wait:MainMenuScreen");
        // Lives to the end of the method, so the room is back exactly when the caller goes on.
        const auto calls = FailingCalls::FullDisk();
        Play(kStartRun);
        Play("steer:well wait:WinScreen back:menu");
        Play(thenWhileFull);
        EXPECT_EQ(Common().Level(), 1);
        EXPECT_EQ(LevelOnDisk(), 0);
        EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("not saved")));
    }
};

TEST_F(OwedSave, IsWrittenWhileTheGamePlaysOnAtAModestPace) {
    WinWhileTheDiskIsFull("seconds:30");
    const auto retries = std::ranges::count_if(
        Game().Warnings(), [](const std::string& line) { return line.find("still not saved") != std::string::npos; });
    // Over 30 seconds this allows a try every 3 to 10 seconds or so. A try in every frame would
    // give hundreds.
    EXPECT_THAT(retries, AllOf(Ge(3), Le(10))) << "tried again every few seconds, not every frame";

    // Long enough for the next try at the slowest pace allowed above.
    Play("seconds:10");
    EXPECT_EQ(LevelOnDisk(), 1) << "no save of its own has come since";
}

/// How a player comes back to the game: a window restored, or given the focus again.
struct ComingBack {
    const char* Name;
    void (*Leave)();
    void (*Return)();
};

// The test framework finds this function by its name and uses it to show the parameter; without
// it, messages would show the bytes of the struct.
void PrintTo(const ComingBack& way, std::ostream* out) {
    *out << way.Name;
}

class OwedSaveWhenThePlayerComesBack : public OwedSave, public WithParamInterface<ComingBack> {
protected:
    void LeaveAndReturn() {
        GetParam().Leave();
        Game().Step();
        GetParam().Return();
        Game().Step();
    }
};

TEST_P(OwedSaveWhenThePlayerComesBack, IsTriedAtOnce) {
    WinWhileTheDiskIsFull();
    {
        // A try on the way back, refused, puts the next one off for a few seconds.
        const auto calls = FailingCalls::FullDisk();
        LeaveAndReturn();
    }
    // There is room now, but a plain frame writes nothing. The write after the second return is
    // thus owed to the return and not to a timed try.
    Game().Step();
    ASSERT_EQ(LevelOnDisk(), 0) << "the next try is not due yet";

    LeaveAndReturn();
    EXPECT_EQ(LevelOnDisk(), 1);
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Through, OwedSaveWhenThePlayerComesBack,
                         Values(ComingBack{"TheWindowRestored", [] { Application::SetPaused(true); },
                                           [] { Application::SetPaused(false); }},
                                ComingBack{"TheFocusRegained", [] { Application::SetFocused(false); },
                                           [] { Application::SetFocused(true); }}),
                         [](const auto& info) { return info.param.Name; });

struct WayOut {
    const char* Name;
    std::string_view WhileFull; ///< Steps before there is room again.
    std::string_view Steps;     ///< Then these, and the launch ends.
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.Name;
}

class OwedSaveOnTheWayOut : public OwedSave, public WithParamInterface<WayOut> {};

TEST_P(OwedSaveOnTheWayOut, WritesIt) {
    WinWhileTheDiskIsFull(GetParam().WhileFull);
    Play(GetParam().Steps);
    Quit();
    EXPECT_EQ(LevelOnDisk(), 1);
}

// The dialog is opened while the disk is still full, which leaves a single tap between the room
// and the end. Waiting for it afterwards could give a timed try the chance to write the save
// first.
INSTANTIATE_TEST_SUITE_P(Through, OwedSaveOnTheWayOut,
                         Values(WayOut{"TheWindowClosed", "", ""},
                                WayOut{"TheExitDialog", "key:Escape wait:ExitScreen", "tap:m_OkButton"}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(OwedSave, IsWrittenWhenAFailureEndsTheLaunchButNothingThatCameAfterTheFailure) {
    WinWhileTheDiskIsFull();
    Game().OnFrame = [&] {
        Game().OnFrame = nullptr;
        EndLaunch("a test stops the game");
        // Makes the state after the failure differ from the owed one, so that the save file shows
        // which of the two was written.
        Common().AddCoins(1000);
        Player().SaveOrLog();
    };
    EXPECT_THAT([&] { Game().Step(); }, ThrowsMessage<Playtest::StepFailure>(HasSubstr("a test stops the game")));
    // Exactly one error: the save asked for after the failure must not add one of its own.
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("a test stops the game")));
    // The comma closes the number, so that 1040 is not found in 10400. The text is built before
    // `Quit`, while the coins are those of the failed launch.
    const std::string afterTheFailure = fmt::format("\"m_Coins\":{},", Common().Coins());
    Quit();
    EXPECT_EQ(LevelOnDisk(), 1);
    EXPECT_THAT(SaveFile(), Not(HasSubstr(afterTheFailure)));
}

TEST_F(OwedSave, IsWrittenWhenASignalStopsTheGame) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        // Each signal starts from nothing. The level saved in the round before would otherwise
        // already be on the disk, and the child would not find the 0 it expects.
        std::filesystem::remove_all(Folder() / "LocalStorage");
        EXPECT_TRUE(PlayUntilStopped(signal, [&] {
            WinWhileTheDiskIsFull();
            return Common().Level() == 1 && LevelOnDisk() == 0;
        }));
        EXPECT_EQ(LevelOnDisk(), 1);
    }
}

/// A level is won, and the game ends while the win screen is up.
class WonLevel : public SignalledGame {
protected:
    /// The coins that the screen shows.
    int WinAndLeaveTheScreenUp() {
        Play(kStartRun);
        Play("steer:well wait:WinScreen");
        // Must be asked while the win screen is on top, as the number comes from the screen and
        // not from the user's data.
        return Game().TopScreen().As<Orvalis::Game::Gui::WinScreen>()->FinalCoins();
    }
};

TEST_F(WonLevel, IsKeptWithItsCoinsHoweverTheGameEnds) {
    struct WayOut {
        const char* Name;
        std::function<int()> WinAndEnd; ///< Returns the coins shown.
    };
    const WayOut kWaysOut[] = {
        {"TheWindowClosed",
         [this] {
             const int coins = WinAndLeaveTheScreenUp();
             Quit();
             return coins;
         }},
        {"AFailureEndingTheLaunch",
         [this] {
             const int coins = WinAndLeaveTheScreenUp();
             Game().OnFrame = [] { EndLaunch("a test stops the game"); };
             EXPECT_THROW(Game().Step(), Playtest::StepFailure);
             EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("a test stops the game")));
             Quit();
             return coins;
         }},
        {"AStopSignal",
         [this] {
             // Carries the coins from the child to the parent. New anonymous memory is zero, so a
             // child that dies before the win returns 0, which the caller refuses.
             void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
             int& coins = *static_cast<int*>(shared);
             EXPECT_TRUE(PlayUntilStopped(SIGTERM, [&] {
                 coins = WinAndLeaveTheScreenUp();
                 return Game().TopScreenName() == "WinScreen";
             }));
             const int shown = coins;
             munmap(shared, sizeof(int));
             return shown;
         }},
    };
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.Name);
        // With no earlier save, the coins after the relaunch can be compared with those of this
        // one win.
        std::filesystem::remove_all(Folder() / "LocalStorage");
        const int coins = way.WinAndEnd();
        ASSERT_GT(coins, 0);

        Relaunch();
        EXPECT_EQ(Common().Level(), 1);
        // If the screen showed 50, the save must hold 50: 0 would be a lost win, and 100 one that
        // was paid both on the screen and on the way out.
        EXPECT_EQ(Common().Coins(), coins) << "the coins of the win, once";
        Quit();
    }
}

struct Room {
    const char* Name;
    std::string_view Steps; ///< Once there is room again, before the game ends.
    // If false, the files must still be absent after the steps, so that only the end of the launch
    // can have written them.
    bool IsWrittenByThem;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.Name;
}

/// At the first launch the disk is full, and the player earns credits from the offerwall.
class FirstLaunchOnAFullDisk : public StressTest, public WithParamInterface<Room> {
protected:
    /// Returns the credits.
    int EarnWhileTheDiskIsFull() {
        const auto disk = FailingCalls::FullDisk();
        Play("wait:MainMenuScreen seconds:1");
        Game().Service<AdsService>()->ShowOfferwall(std::string(EnumName(OfferwallType::TapJoy)), "Test");
        Play("earn:2 ad:skip seconds:1");
        // The offerwall no longer holds the credits and the disk could not take them, so the
        // game's memory is the one place where they exist.
        EXPECT_EQ(LocalOfferwall::Balance(), 0) << "the credits are taken";
        EXPECT_FALSE(std::filesystem::exists(Folder() / "preferences.json"));
        EXPECT_FALSE(std::filesystem::exists(Folder() / "Notifications/Schedule.json"));
        EXPECT_THAT(Game().TakeErrors(), Each(HasSubstr("No space left")));
        return Common().OfferwallCreditsToAdd;
    }
};

TEST_P(FirstLaunchOnAFullDisk, KeepsThePreferencesTheRemindersAndTheCreditsOnceThereIsRoom) {
    const int credits = EarnWhileTheDiskIsFull();
    // With no credits earned, the comparison at the end would hold for 0 and 0 and prove nothing.
    ASSERT_GT(credits, 0);
    Play(GetParam().Steps);
    EXPECT_EQ(std::filesystem::exists(Folder() / "preferences.json"), GetParam().IsWrittenByThem);
    EXPECT_EQ(std::filesystem::exists(Folder() / "Notifications/Schedule.json"), GetParam().IsWrittenByThem);
    Quit();

    // Whatever the steps did, the file has to be there once the launch has ended; a missing file
    // fails this check too.
    EXPECT_THAT(File::Read(Folder() / "Notifications/Schedule.json"), Optional(HasSubstr("\"localTime\"")));
    // A second launch, which knows the credits only from the disk and could also ask the offerwall
    // for them again.
    Play("wait:MainMenuScreen seconds:1");
    EXPECT_THAT(Preferences::GetString("an_vid_gvMygD"), Not(IsEmpty()));
    EXPECT_EQ(Common().OfferwallCreditsToAdd, credits) << "neither lost nor counted twice";
    EXPECT_EQ(LocalOfferwall::Balance(), 0);
}

INSTANTIATE_TEST_SUITE_P(With, FirstLaunchOnAFullDisk,
                         Values(Room{"TheGamePlayingOn", "seconds:10", true}, Room{"TheWindowClosed", "", false}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
