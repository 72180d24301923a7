#include "engine/runtime/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::File {
namespace {

namespace fs = std::filesystem;

/// The game keeps its files in its folder and in the folders directly within it. What lies deeper, in a folder that a
/// player chose, is somebody else's.
constexpr int kDeepestDraft = 1;

/// Ends the name of a draft. A player's folder may hold any ".tmp" file of their own, but not one named like this.
constexpr std::string_view kDraftEnding = ".anvilwork-draft";

/// The most that a read takes. A save holds kilobytes, and the largest asset, a piece of music, under a megabyte.
constexpr std::size_t kLargestRead = std::size_t{64} << 20;

/// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

/// An open file whose every call is checked.
class Descriptor {
public:
    Descriptor(fs::path path, int flags) : m_Path(std::move(path)) {
        constexpr mode_t kReadWrite = 0666;
        m_Handle = Retry("open", [&] { return ::open(m_Path.c_str(), flags | O_CLOEXEC, kReadWrite); });
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Handle >= 0)
            ::close(m_Handle);
    }

    /// Throws unless this is a regular file that `ReadAll` may take whole.
    void RequireReadable() const {
        if (static_cast<std::size_t>(RequireRegular("read").st_size) > kLargestRead)
            TooLarge();
    }

    struct stat RequireRegular(const char* action) const {
        struct stat status{};
        Retry("inspect", [&] { return ::fstat(m_Handle, &status); });
        if (!S_ISREG(status.st_mode))
            Refuse(action, std::errc::invalid_argument, "which is not a regular file");
        return status;
    }

    /// The rest of the file. A file that grows past `kLargestRead` meanwhile is refused.
    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> chunk;
        while (const ssize_t size = Retry("read", [&] { return ::read(m_Handle, chunk.data(), chunk.size()); })) {
            content.append(chunk.data(), size);
            if (content.size() > kLargestRead)
                TooLarge();
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty())
            content.remove_prefix(Retry("write", [&] { return ::write(m_Handle, content.data(), content.size()); }));
    }

    void Sync() const {
        Retry("sync", [&] { return ::fsync(m_Handle); });
    }

    void Close() {
        if (::close(std::exchange(m_Handle, -1)) != 0)
            Fail("close");
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retry(const char* action, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0)
                return result;
            if (errno != EINTR)
                Fail(action);
        }
    }

    [[noreturn]] void Fail(const char* action) const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, m_Path.string()));
    }

    [[noreturn]] void Refuse(const char* action, std::errc error, std::string_view reason) const {
        throw std::system_error(std::make_error_code(error),
                                fmt::format("Cannot {} {}, {}", action, m_Path.string(), reason));
    }

    [[noreturn]] void TooLarge() const {
        Refuse("read", std::errc::file_too_large, fmt::format("which holds more than {} MiB", kLargestRead >> 20));
    }

    fs::path m_Path;
    int m_Handle = -1;
};

[[noreturn]] void RefuseWrite(const fs::path& path, std::errc error, std::string_view reason) {
    throw std::system_error(std::make_error_code(error), fmt::format("Cannot write {}, {}", path.string(), reason));
}

/// The file that a write of the path changes, and whether it is still to be made. A link is followed to the regular
/// file that it leads to; one that leads nowhere is refused, since a file made there would lie wherever the link
/// says, and so is anything but a regular file.
std::pair<fs::path, bool> WriteTarget(const fs::path& path) {
    fs::path target = fs::absolute(path);
    for (int links = 0;; ++links) {
        struct stat status{};
        if (::lstat(target.c_str(), &status) != 0) {
            const int error = errno;
            if (error == ENOENT && links == 0)
                return {target, true};
            if (error == ENOENT)
                RefuseWrite(path, std::errc::no_such_file_or_directory,
                            fmt::format("which is a link to {}, where nothing is", target.string()));
            throw std::system_error(error, std::generic_category(), fmt::format("Cannot inspect {}", target.string()));
        }
        if (S_ISREG(status.st_mode))
            return {target, false};
        if (!S_ISLNK(status.st_mode))
            RefuseWrite(path, std::errc::invalid_argument, "which is not a regular file");
        if (links == kMostLinks)
            RefuseWrite(path, std::errc::too_many_symbolic_link_levels, "which is a link in a loop");
        target = (target.parent_path() / fs::read_symlink(target)).lexically_normal();
    }
}

fs::path CreateFolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    fs::create_directories(folder);
    return folder;
}

/// Opens a new draft of the file beside it. A link in its place is refused rather than followed.
Descriptor OpenDraft(const fs::path& target) {
    return {DraftPath(target, ::getpid()), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW};
}

/// The open does not wait, so that a named pipe is refused rather than stalling the reader until a writer comes.
std::string ReadWhole(const fs::path& path) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    file.RequireReadable();
    return file.ReadAll();
}

fs::path UnusedAsidePath(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path candidate = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!fs::exists(fs::symlink_status(candidate)))
            return candidate;
    }
}

} // namespace

std::optional<std::string> Read(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return ReadWhole(path);
}

fs::path DraftPath(const fs::path& path, int process) {
    // The process number keeps two running games out of each other's draft.
    return fmt::format("{}.{}{}", path.string(), process, kDraftEnding);
}

bool IsDraft(const fs::path& path) {
    const std::string filename = path.filename();
    std::string_view name = filename;
    if (!name.ends_with(kDraftEnding))
        return false;
    name.remove_suffix(kDraftEnding.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view process = name.substr(dot + 1);
    return dot != std::string_view::npos && dot > 0 && !process.empty() &&
           std::ranges::all_of(process, [](char digit) { return digit >= '0' && digit <= '9'; });
}

void Replace(const fs::path& path, std::string_view content) {
    const fs::path target = WriteTarget(path).first;
    const fs::path folder = CreateFolderOf(target);
    const fs::path draft = DraftPath(target, ::getpid());
    try {
        Descriptor file = OpenDraft(target);
        file.WriteAll(content);
        file.Sync();
        file.Close();
        fs::rename(draft, target);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void TryReplace(const fs::path& path) {
    fs::path target;
    try {
        target = WriteTarget(path).first;
    } catch (const std::system_error& error) {
        // Whoever reads it first sets it aside, and the new file takes its place.
        if (error.code() != std::errc::invalid_argument)
            throw;
        target = fs::absolute(path);
    }
    // The folders that `Replace` would make are left to it: in their place, the first that is there must hold a file.
    fs::path folder = target.parent_path();
    while (!fs::exists(fs::symlink_status(folder)) && folder.has_relative_path()) {
        target = folder;
        folder = folder.parent_path();
    }
    const fs::path draft = DraftPath(target, ::getpid());
    try {
        OpenDraft(target).Close();
    } catch (const std::system_error& error) {
        ::unlink(draft.c_str());
        throw std::system_error(error.code(), fmt::format("Cannot make a file in {}", folder.string()));
    }
    ::unlink(draft.c_str());
}

int RemoveDrafts(const fs::path& folder) {
    int removed = 0;
    std::error_code stop;
    // What cannot be listed or removed stays: it is litter, and the files beside it are whole.
    for (fs::recursive_directory_iterator entry(folder, stop), end; !stop && entry != end; entry.increment(stop)) {
        if (entry.depth() >= kDeepestDraft)
            entry.disable_recursion_pending();
        std::error_code ignored;
        // A link is not followed: `Replace` makes none, so one named like a draft is somebody else's.
        if (fs::is_regular_file(entry->symlink_status(ignored)) && IsDraft(entry->path()) &&
            fs::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

void Append(const fs::path& path, std::string_view content) {
    const auto [target, isNew] = WriteTarget(path);
    CreateFolderOf(target);
    // What took the place of the target since it was looked at is refused, not followed or made: a link by the open,
    // anything else by the check after it. Without a reader, opening a named pipe would wait for one.
    Descriptor file(target, O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | (isNew ? O_CREAT | O_EXCL : 0));
    file.RequireRegular("write");
    file.WriteAll(content);
    file.Close();
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = UnusedAsidePath(path);
    fs::rename(path, aside);
    return aside;
}

fs::path CopyAside(const fs::path& path) {
    fs::path aside = UnusedAsidePath(path);
    Replace(aside, ReadWhole(path));
    return aside;
}

} // namespace Engine::File
