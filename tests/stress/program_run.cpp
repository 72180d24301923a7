/*
 * Starts a program in a forked child and follows it by polling. The child sets up its environment,
 * folder and streams and then becomes the program; the parent keeps its process id and the path of
 * the error file, which is read anew for each question. `Await` reaps the child; without it, the
 * destructor kills and reaps it.
 */
#include "stress/program_run.h"

#include "engine/runtime/file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kLongestRun{30};
constexpr std::chrono::milliseconds kPollInterval{10};

/// Without reaping it.
bool HasEnded(pid_t program) {
    // Zeroed because `waitid` also returns 0 while the child still runs; only a process id filled
    // in then tells that it has ended.
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

} // namespace

Ending RunToItsEnd(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                   const std::function<void()>& inTheProgram) {
    return RunningProgram(arguments, errors, {}, inTheProgram).Await();
}

RunningProgram::RunningProgram(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                               const std::map<std::string, std::string>& environment,
                               const std::function<void()>& inTheProgram)
    : m_Id(fork()), m_Errors(errors) {
    if (m_Id != 0)
        return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", errors.parent_path().c_str(), 1);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    // Relative paths are resolved from this folder from here on, so `errors` and the program need
    // absolute ones.
    if (chdir(errors.parent_path().c_str()) != 0)
        _exit(EXIT_FAILURE);
    if (!freopen(errors.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
        _exit(EXIT_FAILURE);
    if (inTheProgram)
        inTheProgram();
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if `execv` fails; `_exit` keeps the child from flushing or cleaning up what it
    // copied from the test.
    _exit(EXIT_FAILURE);
}

RunningProgram::~RunningProgram() {
    if (m_Ended || m_Id <= 0)
        return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

std::string RunningProgram::Said() const {
    return Engine::File::Read(m_Errors).value_or("");
}

bool RunningProgram::AwaitSaying(std::string_view text, double seconds) {
    const auto deadline = SteadyClock::now() + std::chrono::duration<double>(seconds);
    while (Said().find(text) == std::string::npos) {
        // The text is sought once more, as the program may have said it just before it ended.
        if (SteadyClock::now() > deadline || HasEnded(m_Id))
            return Said().find(text) != std::string::npos;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Ending RunningProgram::Await() {
    Ending ending;
    rusage usage{};
    const auto start = SteadyClock::now();
    const auto deadline = start + kLongestRun;
    while (wait4(m_Id, &ending.Status, WNOHANG, &usage) == 0) {
        if (SteadyClock::now() > deadline) {
            kill(m_Id, SIGKILL);
            wait4(m_Id, &ending.Status, 0, &usage);
            // Set after the reaping, which writes the signal's status here.
            ending.Status = -1;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // Keeps the destructor from killing an id that the system may have given to another process.
    m_Ended = true;
    ending.Seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    // Linux counts in kilobytes: 204800 gives 200.
    ending.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    ending.Said = Said();
    return ending;
}

} // namespace Testing
