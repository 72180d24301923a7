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

Ending RunToItsEnd(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
    const pid_t program = fork();
    if (program == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", errors.parent_path().c_str(), 1);
        if (chdir(errors.parent_path().c_str()) != 0)
            _exit(EXIT_FAILURE);
        if (!freopen(errors.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
            _exit(EXIT_FAILURE);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }

    Ending ending;
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(30);
    while (wait4(program, &ending.Status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(program, SIGKILL);
            wait4(program, &ending.Status, 0, &usage);
            ending.Status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ending.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ending.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    ending.Said = Engine::File::Read(errors).value_or("");
    return ending;
}

} // namespace Testing
