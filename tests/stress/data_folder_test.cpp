#include "engine/runtime/file.h"
#include "stress/stress_test.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMostToCompare = 1 << 20;

/// What lies at the path: a regular file's content, or its size if it is large, or the kind of the entry.
std::string Describe(const fs::path& path) {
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

struct Oddity {
    const char* Name;
    const char* File;
    void (*Make)(const fs::path& path);
};

/// The game finds something other than a file of its own in the place of one.
class OddFile : public StressTest, public WithParamInterface<Oddity> {};

TEST_P(OddFile, IsMovedAsideAndTheGameStarts) {
    const fs::path path = Folder() / GetParam().File;
    fs::create_directories(path.parent_path());
    GetParam().Make(path);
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
         fs::resize_file(path, std::uintmax_t{1} << 40);
     }},
    {"PreferencesPipe", "preferences.json", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    {"PreferencesDevice", "preferences.json", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

INSTANTIATE_TEST_SUITE_P(InThePlaceOfAFile, OddFile, ValuesIn(kOddities),
                         [](const auto& info) { return info.param.Name; });

} // namespace
