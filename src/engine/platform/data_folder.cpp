#include "engine/platform/data_folder.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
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

/// A folder that refuses writes can still be held: through the lock file of an earlier launch, or through itself.
int OpenLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockFile;
    constexpr mode_t kReadWrite = 0666;
    int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadWrite);
    if (handle < 0)
        handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    std::error_code ignored; // a folder that cannot be made cannot be opened either
    std::filesystem::create_directories(folder, ignored);
    m_Handle = OpenLock(folder);
    const int error = m_Handle < 0 ? errno : TryLock(m_Handle);
    if (error == 0)
        return;
    if (m_Handle >= 0)
        ::close(std::exchange(m_Handle, -1));
    if (error == EWOULDBLOCK)
        throw InUseError(fmt::format("{} is in use by another copy of the game; close that one, or choose another "
                                     "folder with --data-dir",
                                     folder.string()));
    // Where nothing can be locked, nothing could keep two copies apart anyway, and the game goes on.
    LogWarning("The data folder {} cannot be locked, so nothing keeps another copy of the game out of it: {}",
               folder.string(), std::generic_category().message(error));
}

Lock::~Lock() {
    if (m_Handle >= 0)
        ::close(m_Handle);
}

} // namespace Engine::DataFolder
