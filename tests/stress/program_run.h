#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Testing {

struct Ending {
    int Status = -1;  ///< As `waitpid` gives it, or -1 if it had to be killed.
    std::string Said; ///< Its standard error stream.
};

/// Runs the program, without a window or a sound device, to its end, or for 30 seconds at most. `errors` is the file
/// that takes its standard error stream; the program runs in its folder, which is also the home of its default data
/// folder. `inTheProgram` runs in the program's process before it starts, to limit it or to make it another user.
Ending RunToItsEnd(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                   const std::function<void()>& inTheProgram = {});

} // namespace Testing
