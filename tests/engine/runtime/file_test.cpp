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
    const std::vector<std::string> drafts{File::DraftPath("save.dat", 123),
                                          File::DraftPath("Notifications/Schedule.json", 4)};
    const std::vector<std::string> others{
        "save.dat", "notes.tmp", "save.dat.123.tmp", "Notifications/Schedule.json.4.tmp",
        // Near misses of a draft's name.
        File::DraftPath("save.dat", 123).string() + ".unreadable-1", "save.dat.12a.anvilwork-draft",
        "save.dat..anvilwork-draft", ".anvilwork-draft", "12.anvilwork-draft",
        // The game writes no deeper: this is the player's own.
        File::DraftPath("Notifications/Old/Schedule.json", 4)};
    for (const std::string& name : drafts)
        File::Replace(folder.Path() / name, "draft");
    for (const std::string& name : others)
        File::Replace(folder.Path() / name, "kept");
    fs::create_directories(folder.Path() / File::DraftPath("folder", 5));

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
