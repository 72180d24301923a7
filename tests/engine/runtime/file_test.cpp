/*
 * Checks file reading, replacing and appending against real entries in a temporary folder: links,
 * pipes, devices, oversized files and leftover drafts. Replace writes by way of a draft file, so
 * several tests also look at what remains in the folder afterwards. The tests rely on POSIX
 * features such as mkfifo, /dev and /proc.
 */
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
    // Makes the file 1 TiB long without writing its content, so a read has to refuse it by size
    // before it allocates memory.
    fs::resize_file(huge, std::uintmax_t{1} << 40);
    const fs::path pipe = folder.Path() / "pipe";
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that does not
    // check the type first would hang this test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    for (const fs::path& path : {device, huge, pipe}) {
        // The message has to name the path that was asked for, also when that path is a link to a
        // device.
        EXPECT_THAT([&] { File::Read(path); }, ThrowsMessage<std::system_error>(HasSubstr(path.string())));
        EXPECT_THAT([&] { File::CopyAside(path); }, Throws<std::system_error>());
    }
    // The system learns the size of such a file only by reading it.
    EXPECT_THAT(File::Read("/proc/self/status"), Optional(HasSubstr("Pid:")));
}

TEST(File, RemovesTheDraftsOfWritesThatDidNotEnd) {
    const Testing::TemporaryFolder folder;
    // RemoveDrafts should find these two: one directly in the folder and one a single folder down.
    const std::vector<std::string> drafts{File::DraftPath("save.dat", 123),
                                          File::DraftPath("Notifications/Schedule.json", 4)};
    // The near misses have text after the suffix, a number with a letter in it, an empty number,
    // or no file name before the number. Names ending in .tmp do not count as drafts either.
    const std::vector<std::string> others{
        "save.dat", "notes.tmp", "save.dat.123.tmp", "Notifications/Schedule.json.4.tmp",
        // Near misses of a draft's name.
        File::DraftPath("save.dat", 123).string() + ".unreadable-1", "save.dat.12a.anvilwork-draft",
        "save.dat..anvilwork-draft", ".anvilwork-draft", "12.anvilwork-draft",
        // The game writes no deeper: this is the player's own.
        File::DraftPath("Notifications/Old/Schedule.json", 4)};
    // Replace has to create the missing Notifications folder itself. A draft that it left behind
    // would upset the count or the listing below.
    for (const std::string& name : drafts)
        File::Replace(folder.Path() / name, "draft");
    for (const std::string& name : others)
        File::Replace(folder.Path() / name, "kept");
    // A folder is not a draft, even with a draft's name, and must not be counted.
    fs::create_directories(folder.Path() / File::DraftPath("folder", 5));
    // The game makes no links: one named like a draft is the player's, whatever it points to.
    const std::string link = File::DraftPath("link", 6);
    fs::create_symlink(folder.Path() / "save.dat", folder.Path() / link);

    EXPECT_EQ(File::RemoveDrafts(folder.Path()), 2);
    std::vector<std::string> left;
    // is_regular_file follows links, so the link to save.dat is listed as well, while folders are
    // skipped. That is why the link is added to the expected names.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file())
            left.push_back(entry.path().lexically_relative(folder.Path()));
    }
    std::vector<std::string> kept = others;
    kept.push_back(link);
    EXPECT_THAT(left, UnorderedElementsAreArray(kept));
    // A folder that does not exist gives zero and no exception.
    EXPECT_EQ(File::RemoveDrafts(folder.Path() / "missing"), 0);
}

TEST(File, WritesThroughALinkToARegularFileAndTheLinkStays) {
    const Testing::TemporaryFolder folder;
    const fs::path elsewhere = folder.Path() / "synced/save.dat";
    File::Replace(elsewhere, "old");
    fs::create_directories(folder.Path() / "game");
    // Relative, and through a second link, as a player may set it up.
    fs::create_symlink("../synced/save.dat", folder.Path() / "game/first");
    // game/save.dat leads to game/first, and that to ../synced/save.dat. Each relative target
    // counts from the folder of its own link, not from the working directory.
    fs::create_symlink("first", folder.Path() / "game/save.dat");
    const fs::path link = folder.Path() / "game/save.dat";

    File::Replace(link, "new");
    File::Append(link, " and more");
    EXPECT_EQ(File::Read(elsewhere), "new and more");
    // read_symlink fails on a regular file, so these two checks also notice a link that was
    // overwritten by the new content.
    EXPECT_EQ(fs::read_symlink(link), "first");
    EXPECT_EQ(fs::read_symlink(folder.Path() / "game/first"), "../synced/save.dat");
    EXPECT_EQ(File::RemoveDrafts(folder.Path()), 0) << "no draft is left beside the link or the target";
}

TEST(File, NeverMakesAFileThroughALinkNorWritesIntoWhatIsNotARegularFile) {
    const Testing::TemporaryFolder folder;
    const fs::path nowhere = folder.Path() / "unmounted/save.dat";
    // The parent folder of the target is missing too. Replace creates missing folders for an
    // ordinary path, but must not do so through a link, as the last line of this test checks.
    fs::create_symlink(nowhere, folder.Path() / "dangling");
    fs::create_symlink("loop", folder.Path() / "loop");
    fs::create_symlink("/dev/null", folder.Path() / "device");
    fs::create_directory(folder.Path() / "folder");
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    // Lists the paths of all entries. It is called again after the writes, so that a new file, a
    // draft or a vanished entry shows up as a difference.
    const auto before = [&] {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            entries.push_back(entry.path());
        return entries;
    };
    const std::vector<std::string> entries = before();

    struct Case {
        std::string Name;
        std::string Reason;
        bool IsSetAside; ///< By a read, before any write; else a write must fail.
    };
    const std::vector<Case> cases{{"dangling", "where nothing is", false},
                                  {"loop", "in a loop", false},
                                  {"device", "not a regular file", true},
                                  {"folder", "not a regular file", true},
                                  {"pipe", "not a regular file", true}};
    for (const auto& [name, reason, isSetAside] : cases) {
        SCOPED_TRACE(name);
        const fs::path path = folder.Path() / name;
        // The message must hold both the path as the caller gave it and the reason for this case.
        const auto refused = ThrowsMessage<std::system_error>(AllOf(HasSubstr(path.string()), HasSubstr(reason)));
        EXPECT_THAT([&] { File::Replace(path, "progress"); }, refused);
        EXPECT_THAT([&] { File::Append(path, "a line"); }, refused);
        // For a device, folder or pipe TryReplace must return without throwing; for a dangling or
        // looping link it must fail just as Replace does.
        if (isSetAside)
            File::TryReplace(path);
        else
            EXPECT_THAT([&] { File::TryReplace(path); }, refused);
    }
    EXPECT_THAT(before(), UnorderedElementsAreArray(entries));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

} // namespace
