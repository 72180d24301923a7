#pragma once

#include "engine/serialization/json.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// An asset is missing, unreadable or of the wrong type. What is wrong inside a JSON file is a JsonError.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files behind the assets. A *file* is a path below a root, with its extension; an asset's *path* has none.
/// Only what was found below a root can be opened, so no name leads out of one.
namespace AssetFiles {

/// Adds the files below a folder. They hide earlier files of the same name.
void AddRoot(const std::filesystem::path& folder);
/// Adds a file that exists only in memory.
void AddText(const std::string& file, std::string text);

bool Exists(const std::string& file);
/// Every file whose name starts with `prefix`, sorted.
std::vector<std::string> List(const std::string& prefix = {});

std::string Read(const std::string& file);
/// The JSON file of an asset path, with its includes, parameters and overrides applied.
Json ReadJson(const std::string& path);

} // namespace AssetFiles
} // namespace Engine
