#include "engine/runtime/file.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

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

} // namespace
