#pragma once

#include <filesystem>

/// The one folder in which the game keeps what outlives a launch.
namespace Engine::DataFolder {

/// "anvilwork" in `$XDG_DATA_HOME`, or in `~/.local/share`. Throws when the environment names neither.
std::filesystem::path Default();

/// Called once at start-up, before anything is read or stored. The folder is created by the first write.
void Set(const std::filesystem::path& path);

/// Throws until `Set` is called, so that a test cannot reach a player's files by accident.
const std::filesystem::path& Path();

} // namespace Engine::DataFolder
