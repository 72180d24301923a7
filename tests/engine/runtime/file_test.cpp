#include "engine/runtime/file.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

TEST(File, ReadsOnlyARegularFileOfASaneSize) {
    const Testing::TemporaryFolder folder;
    const fs::path device = folder.Path() / "device";
    fs::create_symlink("/dev/zero", device);
    const fs::path huge = folder.Path() / "huge";
    File::Replace(huge, "");
    fs::resize_file(huge, std::uintmax_t{1} << 40);
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    for (const fs::path& path : {device, huge, pipe}) {
        EXPECT_THAT([&] { File::Read(path); }, ThrowsMessage<std::system_error>(HasSubstr(path.string())));
        EXPECT_THAT([&] { File::CopyAside(path); }, Throws<std::system_error>());
    }
    // The system learns the size of such a file only by reading it.
    EXPECT_THAT(File::Read("/proc/self/status"), Optional(HasSubstr("Pid:")));
}

TEST(File, RemovesTheDraftsOfWritesThatDidNotEnd) {
    const Testing::TemporaryFolder folder;
    const std::vector<std::string> drafts{"save.dat.123.tmp", "Notifications/Schedule.json.4.tmp"};
    const std::vector<std::string> others{"save.dat", "notes.tmp", "save.tmp.dat", "save.dat.12a.tmp", "save.dat..tmp",
                                          "save.dat.123.tmp.unreadable-1", "Notifications/Schedule.json",
                                          // The game writes no deeper: this is the player's own.
                                          "Notifications/Old/Schedule.json.4.tmp"};
    for (const std::string& name : drafts)
        File::Replace(folder.Path() / name, "draft");
    for (const std::string& name : others)
        File::Replace(folder.Path() / name, "kept");
    fs::create_directories(folder.Path() / "folder.5.tmp");

    EXPECT_EQ(File::RemoveDrafts(folder.Path()), 2);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file())
            left.push_back(fs::relative(entry.path(), folder.Path()));
    }
    EXPECT_THAT(left, UnorderedElementsAreArray(others));
    EXPECT_EQ(File::RemoveDrafts(folder.Path() / "missing"), 0);
}

} // namespace
