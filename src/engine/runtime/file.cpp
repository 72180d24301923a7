#include "engine/runtime/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine::File {
namespace {

namespace fs = std::filesystem;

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

    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> chunk;
        while (const ssize_t size = Retry("read", [&] { return ::read(m_Handle, chunk.data(), chunk.size()); }))
            content.append(chunk.data(), size);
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

    fs::path m_Path;
    int m_Handle = -1;
};

fs::path CreateFolderOf(const fs::path& path) {
    fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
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
    return Descriptor(path, O_RDONLY).ReadAll();
}

void Replace(const fs::path& path, std::string_view content) {
    const fs::path folder = CreateFolderOf(path);
    // The process number keeps two running games out of each other's draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), ::getpid());
    try {
        Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        file.Sync();
        file.Close();
        fs::rename(draft, path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const fs::path& path, std::string_view content) {
    CreateFolderOf(path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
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
    Replace(aside, Descriptor(path, O_RDONLY).ReadAll());
    return aside;
}

} // namespace Engine::File
