/*
 * Keeps an index from file names to places on disk or texts in memory, and reads assets through
 * it. AddRoot and AddText fill the index, Read fetches the content, and ReadJson expands includes
 * over a cache of parsed files. Whatever changes the index must also drop the parsed copies that
 * it may have outdated.
 */
#include "engine/assets/asset_files.h"

#include "engine/assets/json_includes.h"
#include "engine/core/globals.h"
#include "engine/runtime/file.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <variant>

namespace Engine::AssetFiles {
namespace {

struct Index {
    /// Each file's place on disk, or its text.
    std::map<std::string, std::variant<std::filesystem::path, std::string>> Files;
    /// Included files are parsed once, however often they are used.
    std::map<std::string, Json> Parsed;
};

const Json& ParsedFile(const std::string& path) {
    const std::string file = path + ".json";
    auto& parsed = Global<Index>().Parsed;
    const auto found = parsed.find(file);
    // Adding to a map leaves references to its other entries valid, so one file can be held while
    // its includes are parsed. AddRoot and AddText do end them. A file that fails to parse is not
    // stored.
    return found != parsed.end() ? found->second : parsed.emplace(file, Json::Parse(Read(file), file)).first->second;
}

} // namespace

void AddRoot(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw AssetError(fmt::format("The asset folder {} does not exist", folder.string()));

    Index& index = Global<Index>();
    index.Parsed.clear();
    // Below "/game/assets", the file "/game/assets/ui/menu.json" is listed as "ui/menu.json".
    // Files that appear on disk later stay unknown until a root is added again.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            index.Files[entry.path().lexically_relative(folder).generic_string()] = entry.path();
    }
}

void AddText(const std::string& file, std::string text) {
    Index& index = Global<Index>();
    index.Parsed.erase(file);
    index.Files[file] = std::move(text);
}

bool Exists(const std::string& file) {
    return Global<Index>().Files.contains(file);
}

std::vector<std::string> List(const std::string& prefix) {
    const auto& files = Global<Index>().Files;
    std::vector<std::string> names;
    // The names are sorted, so those sharing a prefix lie together and the walk ends at the first
    // that differs. An empty prefix matches every name.
    for (auto at = files.lower_bound(prefix); at != files.end() && at->first.starts_with(prefix); ++at)
        names.push_back(at->first);
    return names;
}

std::string Read(const std::string& file) {
    const auto& files = Global<Index>().Files;
    const auto found = files.find(file);
    if (found == files.end())
        throw AssetError("There is no asset file " + file);
    if (const auto* text = std::get_if<std::string>(&found->second))
        return *text;

    std::optional<std::string> content = File::Read(std::get<std::filesystem::path>(found->second));
    if (!content)
        throw AssetError("The asset file " + file + " is gone");
    return std::move(*content);
}

Json ReadJson(const std::string& path) {
    return ExpandIncludes(path, &ParsedFile);
}

} // namespace Engine::AssetFiles
