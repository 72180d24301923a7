/*
 * Mirrors the asset folder in a temporary one, with real directories and symbolic links to the
 * files, and then lets a callback damage it. The methods take paths relative to the copy and are
 * const because they change only the disk. Those that alter text go through Write, which swaps a
 * link for a file of its own.
 */
#pragma once

#include "engine/application.h"
#include "engine/runtime/file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

namespace Testing {

/// A copy of the game's assets that links to every file, so that a damaged file replaces only its own link.
class AssetCopy {
public:
    explicit AssetCopy(const std::function<void(const AssetCopy&)>& damage) {
        const std::filesystem::path original = std::filesystem::canonical(Engine::DefaultAssetFolder());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(original)) {
            // The iterator yields a directory before its contents, so the parent of each link
            // exists by the time the link is made.
            const std::filesystem::path copy = Path() / entry.path().lexically_relative(original);
            if (entry.is_directory())
                std::filesystem::create_directories(copy);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
        damage(*this);
    }

    const std::filesystem::path& Path() const { return m_Folder.Path(); }

    // Removes the link, not the file it points to. A failed assertion leaves only this method, and
    // the caller goes on.
    void Remove(const std::string& file) const { ASSERT_TRUE(std::filesystem::remove(Path() / file)) << file; }
    void PutBack(const std::string& file) const {
        // The result is ignored, so this works whether the file was damaged, removed or never
        // touched.
        std::filesystem::remove(Path() / file);
        std::filesystem::create_symlink(std::filesystem::canonical(Engine::DefaultAssetFolder()) / file, Path() / file);
    }
    void Write(const std::string& file, const std::string& text) const {
        // The link has to go first, so that the text cannot reach the original through it. A file
        // written before is no link any more and can be damaged again.
        if (std::filesystem::is_symlink(Path() / file))
            Remove(file);
        Engine::File::Replace(Path() / file, text);
    }
    void CutInHalf(const std::string& file) const {
        const std::string text = Engine::File::Read(Path() / file).value();
        // The half is rounded down, so 5 bytes leave 2, and a single byte leaves an empty file.
        Write(file, text.substr(0, text.size() / 2));
    }
    void Change(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Engine::File::Read(Path() / file).value();
        // Only the first match is changed, and a missing one fails the test, so a case cannot run
        // on undamaged data unnoticed.
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        Write(file, text.replace(at, from.size(), to));
    }
    /// Changes every match in each file of the folder that has one, and at least one file.
    void ChangeEvery(const std::string& folder, const std::string& pattern, const std::string& to) const {
        const std::regex expression(pattern);
        int changed = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Path() / folder)) {
            // Links to files pass this check, because it follows them. Subfolders are skipped.
            if (!entry.is_regular_file())
                continue;
            const std::string text = Engine::File::Read(entry.path()).value_or("");
            if (!std::regex_search(text, expression))
                continue;
            Write((std::filesystem::path(folder) / entry.path().filename()).string(),
                  std::regex_replace(text, expression, to));
            ++changed;
        }
        ASSERT_GT(changed, 0) << "no file of " << folder << " matches " << pattern;
    }

private:
    TemporaryFolder m_Folder;
};

} // namespace Testing
