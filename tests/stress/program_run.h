#pragma once

#include <filesystem>
#include <string>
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
/// folder.
Ending RunToItsEnd(const std::vector<std::string>& arguments, const std::filesystem::path& errors);

} // namespace Testing
