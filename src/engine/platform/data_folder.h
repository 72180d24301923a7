#pragma once

#include <filesystem>
#include <stdexcept>

/// The one folder in which the game keeps what outlives a launch.
namespace Engine::DataFolder {

/// "anvilwork" in `$XDG_DATA_HOME`, or in `~/.local/share`. Throws when the environment names neither.
std::filesystem::path Default();

/// Called once at start-up, before anything is read or stored. The folder is created by the first write.
void Set(const std::filesystem::path& path);

/// Throws until `Set` is called, so that a test cannot reach a player's files by accident.
const std::filesystem::path& Path();

/// Another process holds the folder.
class InUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder cannot hold a file that the game keeps: it is not a folder, it refuses writes, its name is too long, or
/// a link in it leads nowhere.
class UnfitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While it lives, this process owns the folder, so that two copies of the game never save over each other's
/// progress. The kernel lets go of it with the process, however that ends.
class Lock {
public:
    /// Throws `InUseError` before it changes anything in the folder, `UnfitError` where its lock cannot be made, and
    /// `std::invalid_argument` for an empty name. Creates a missing folder.
    explicit Lock(const std::filesystem::path& folder);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

private:
    int m_Handle = -1; ///< -1 where the file system has no locks
};

/// Throws `UnfitError` unless the file could be replaced: its folder is one, or can be made, and can hold a new file,
/// and where the file is a link, it leads to a regular file. A full disk passes: what it refuses is owed until there
/// is room. The folder must be `Set`.
void RequireRoomFor(const std::filesystem::path& file);

} // namespace Engine::DataFolder
