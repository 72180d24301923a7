/*
 * Renders the game's sounds to .ogg files below a folder, or only reports which ones differ. The
 * arguments give a folder and a mode; Synthesise then builds and encodes each sound and compares
 * the bytes with the file on disk, so that a file already up to date is left untouched.
 */
#include "sound.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = "Usage: synth [--check] <folder>\n"
                                    "Writes the game's sounds into the folder (normally assets/Sounds).\n"
                                    "With --check, only reports the files that differ.\n";

// A file that can't be opened reads as an empty string, so a sound without a file yet counts as
// out of date.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a failed write to light; the stream's destructor would swallow the
    // error.
    if (!(file << bytes).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

/// Returns how many files were out of date.
int Synthesise(const fs::path& folder, bool checkOnly) {
    int outdated = 0;
    for (const auto make : {Synth::MakeEffects, Synth::MakeMusic}) {
        for (const Synth::Sound& sound : make()) {
            const fs::path path = folder / (sound.Name + ".ogg");
            const std::string bytes = Synth::Encode(sound);
            if (bytes == Read(path))
                continue;
            if (!checkOnly)
                Write(path, bytes);
            fmt::print("{} {}\n", checkOnly ? "Differs:" : "Wrote", path.string());
            ++outdated;
        }
    }
    return outdated;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool checkOnly = !arguments.empty() && arguments.front() == "--check";
    // The size is tested first, so back() is never called on an empty list. A lone --check fails,
    // as two arguments are then expected.
    if (arguments.size() != (checkOnly ? 2 : 1) || arguments.back().starts_with('-')) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        const int outdated = Synthesise(arguments.back(), checkOnly);
        // Differences give 1 only in a check; after writing, they are the normal outcome.
        return checkOnly && outdated > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "synth: {}\n", error.what());
        return 1;
    }
}
