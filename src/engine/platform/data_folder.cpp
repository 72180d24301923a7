#include "engine/platform/data_folder.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/runtime/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::DataFolder {
namespace {

struct State {
    std::filesystem::path Path;
};

constexpr const char* kLockFile = "lock";

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

[[noreturn]] void RefuseFolder(const std::filesystem::path& folder, std::string_view reason) {
    throw UnfitError(
        fmt::format("The data folder {} cannot hold the game's files: {}; choose another folder with --data-dir",
                    folder.string(), reason));
}

/// The lock file of an earlier launch, or a new one. A link is followed to a file, but no file is made through it.
int OpenLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockFile;
    int handle = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (handle < 0 && errno == EACCES)
        handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0 && errno == ENOENT) {
        struct stat status{};
        if (::lstat(file.c_str(), &status) == 0)
            RefuseFolder(folder, fmt::format("{} is a link to {}, where nothing is", file.string(),
                                             std::filesystem::read_symlink(file).string()));
        constexpr mode_t kReadWrite = 0666;
        handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadWrite);
    }
    if (handle < 0)
        RefuseFolder(folder, fmt::format("its lock {} cannot be made: {}", file.string(),
                                         std::generic_category().message(errno)));
    struct stat status{};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        RefuseFolder(folder, fmt::format("its lock {} is not a regular file", file.string()));
    }
    return handle;
}

/// 0, or the reason why the lock was not taken.
int TryLock(int handle) {
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// Whether something other than a folder, or a link to one, lies there.
bool IsSomethingElse(const std::filesystem::path& folder) {
    std::error_code unknown;
    const auto type = std::filesystem::status(folder, unknown).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none &&
           type != std::filesystem::file_type::directory;
}

/// Errors of a disk that is full for now, after which the game plays on and owes what it could not write.
bool IsFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error.default_error_condition() == std::error_condition(EDQUOT, std::generic_category());
}

} // namespace

std::filesystem::path Default() {
    if (const auto dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "anvilwork";
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share/anvilwork";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME names a folder; choose one with --data-dir");
}

void Set(const std::filesystem::path& path) {
    Global<State>().Path = std::filesystem::absolute(path);
}

const std::filesystem::path& Path() {
    const std::filesystem::path& path = Global<State>().Path;
    if (path.empty())
        throw std::logic_error("The data folder is used before it was set");
    return path;
}

Lock::Lock(const std::filesystem::path& folder) {
    // An empty name would stand for the working folder, which the player did not choose.
    if (folder.empty())
        throw std::invalid_argument("The data folder's name is empty; choose a folder with --data-dir");
    std::error_code unknown;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, unknown)) &&
        !std::filesystem::exists(std::filesystem::status(folder, unknown)))
        RefuseFolder(folder, fmt::format("it is a link to {}, where nothing is",
                                         std::filesystem::read_symlink(folder, unknown).string()));
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (IsSomethingElse(folder))
        RefuseFolder(folder, "it is not a folder");
    if (made)
        RefuseFolder(folder, made.message());
    m_Handle = OpenLock(folder);
    const int error = TryLock(m_Handle);
    if (error == 0)
        return;
    ::close(std::exchange(m_Handle, -1));
    if (error == EWOULDBLOCK)
        throw InUseError(fmt::format("{} is in use by another copy of the game; close that one, or choose another "
                                     "folder with --data-dir",
                                     folder.string()));
    // Where the file system has no locks, nothing could keep two copies apart anyway, and the game goes on.
    LogWarning("The data folder {} cannot be locked, so nothing keeps another copy of the game out of it: {}",
               folder.string(), std::generic_category().message(error));
}

void RequireRoomFor(const std::filesystem::path& file) {
    if (const std::filesystem::path folder = file.parent_path(); IsSomethingElse(folder))
        RefuseFolder(Path(), fmt::format("{} is not a folder", folder.string()));
    try {
        File::TryReplace(file);
    } catch (const std::system_error& error) {
        if (!IsFull(error.code()))
            RefuseFolder(Path(), error.what());
    }
}

Lock::~Lock() {
    if (m_Handle >= 0)
        ::close(m_Handle);
}

} // namespace Engine::DataFolder
