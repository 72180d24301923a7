/*
 * Mounts a tmpfs of limited size on a fresh temporary folder; one file of zeros fills it, and
 * deleting that file frees it again.
 */
#include "stress/small_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Testing {

SmallDisk::SmallDisk(std::size_t bytes) {
    std::string pattern = std::filesystem::temp_directory_path() / "anvilwork-disk-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    m_Path = pattern;
    if (mount("tmpfs", m_Path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, fmt::format("size={}", bytes).c_str()) != 0) {
        // Worded before the folder is removed, as that call may change errno.
        m_Refusal = fmt::format("cannot mount a disk: {}", std::strerror(errno));
        std::filesystem::remove(m_Path);
    }
}

SmallDisk::~SmallDisk() {
    if (!IsMounted())
        return;
    // Detaches even while files on the disk are open.
    umount2(m_Path.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove(m_Path, ignored);
}

void SmallDisk::Fill() {
    const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "open");
    const std::array<char, 4096> block{};
    // A failed write halves the block, 4096, 2048 and so on to 1; when a single byte fails too,
    // the size becomes 0 and the loop ends.
    for (std::size_t size = block.size(); size > 0;) {
        if (write(file, block.data(), size) < 0)
            size /= 2; // the last pages, byte by byte
    }
    close(file);
}

void SmallDisk::MakeRoom() {
    std::filesystem::remove(Filler());
}

} // namespace Testing
