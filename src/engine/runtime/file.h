#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. Each throws `std::system_error`, naming the file, when the system refuses it.
namespace Engine::File {

/// The content, or nothing when there is no such file. Only a regular file is read, and only up to a size far above
/// anything the game writes: a named pipe would stall the reader, and a device or a huge file would fill the memory.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that a crash or a full disk leaves either the old content or the
/// new. Creates missing folders. A link to a regular file stays: the file that it leads to is replaced, in its own
/// folder. Throws for a link that leads nowhere, and for anything in the place of the file but a regular file.
void Replace(const std::filesystem::path& path, std::string_view content);

/// Makes and removes a draft where `Replace` would write one, so that a folder that cannot hold the file, or a link
/// that leads nowhere, is found before anything depends on it. Makes no folder. What is not a regular file passes:
/// it is set aside when it is read.
void TryReplace(const std::filesystem::path& path);

/// Adds to the end of a log. Creates the file and missing folders. Links are followed as by `Replace`, and refused
/// as by it.
void Append(const std::filesystem::path& path, std::string_view content);

/// Where `Replace` drafts the new content of the file for the process of that number: beside it, under a name that
/// nothing but `Replace` gives a file.
std::filesystem::path DraftPath(const std::filesystem::path& path, int process);
bool IsDraft(const std::filesystem::path& path);

/// Removes what `Replace` left behind in the folder and in the folders within it, but no deeper, when its process died
/// in the middle of a write. Any other file, and any link, is left alone, whatever its name. Only for the folder's
/// owner: the draft of a live write looks the same. Returns how many it removed.
int RemoveDrafts(const std::filesystem::path& folder);

/// Move or copy a damaged file to "<name>.unreadable-<n>", never over an earlier one, and return that path.
std::filesystem::path SetAside(const std::filesystem::path& path);
std::filesystem::path CopyAside(const std::filesystem::path& path);

} // namespace Engine::File
