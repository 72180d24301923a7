#pragma once

#include <filesystem>
#include <string>

namespace Testing {

/// A disk of its own that holds little, in memory, so that a test can fill it up and make room again. Mounting it takes
/// the right to mount; without it, `Refusal` says why and there is no disk.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = 256 * 1024);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool IsMounted() const { return m_Refusal.empty(); }
    const std::string& Refusal() const { return m_Refusal; }
    const std::filesystem::path& Path() const { return m_Path; }

    /// Leaves no byte free: a new file can still be made, but nothing written into it.
    void Fill();
    void MakeRoom();

private:
    std::filesystem::path Filler() const { return m_Path / "filler"; }

    std::filesystem::path m_Path;
    std::string m_Refusal;
};

} // namespace Testing
