#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

struct Ending {
    int Status = -1;  ///< As `waitpid` gives it, or -1 if it had to be killed.
    std::string Said; ///< Its standard error stream.
    double Seconds = 0;
    double PeakMegabytes = 0; ///< The most of its memory that was ever resident.
};

/// Runs the program, without a window or a sound device, to its end, or for 30 seconds at most. `errors` is the file
/// that takes its standard error stream; the program runs in its folder, which is also the home of its default data
/// folder. `inTheProgram` runs in the program's process before it starts, to limit it or to make it another user.
Ending RunToItsEnd(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                   const std::function<void()>& inTheProgram = {});

/// A program that runs while the test goes on, as `RunToItsEnd` runs it; `environment` adds to or replaces what it
/// gets, and `inTheProgram` runs as there. One that is still running at the end is killed.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                   const std::map<std::string, std::string>& environment = {},
                   const std::function<void()>& inTheProgram = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t Id() const { return m_Id; }
    /// Its standard error stream so far.
    std::string Said() const;
    /// Whether it said that within so many seconds; false at once if it has ended.
    bool AwaitSaying(std::string_view text, double seconds = 30);
    /// Its end, within 30 seconds.
    Ending Await();

private:
    pid_t m_Id;
    std::filesystem::path m_Errors;
    bool m_Ended = false;
};

} // namespace Testing
