#include "engine/platform/data_folder.h"

#include "engine/core/globals.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine::DataFolder {
namespace {

struct State {
    std::filesystem::path Path;
};

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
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

} // namespace Engine::DataFolder
