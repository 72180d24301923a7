#include "game/data/user/user_data_local_storage.h"

#include "engine/core/log.h"
#include "engine/runtime/file.h"
#include "engine/runtime/format_error.h"
#include "game/data/user/local_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Engine;
using namespace Quenwick::User::DataModules;

namespace Quenwick::User {
namespace {

constexpr char kKeySeparator = ';';

std::filesystem::path FilePath() {
    return LocalStorage::GetFilePathFromId(UserDataLocalStorage::kFileId);
}

/// None if there is no file, or if the system cannot read it: it is then moved out of the way of the next save.
std::vector<std::string> ReadLines() {
    try {
        return DataManager::GetLines(File::Read(FilePath()).value_or(""), /*removeEmptyLines=*/true);
    } catch (const std::system_error& error) {
        LogError("The save file cannot be read and was moved to {}: {}", File::SetAside(FilePath()).string(),
                 error.what());
        return {};
    }
}

/// Loads exactly these lines, or throws.
void LoadLines(IUserDataSave& userDataSave, const std::vector<std::string>& lines) {
    ModuleTexts modules;
    for (const std::string& line : lines) {
        const std::size_t separator = line.find(kKeySeparator);
        if (separator == std::string::npos)
            throw FormatError("A line has no key");
        const std::string key = line.substr(0, separator);
        if (std::ranges::count(modules, key, &ModuleText::Id) > 0)
            throw FormatError("The key " + key + " is repeated");
        modules.push_back({key, line.substr(separator + 1)});
    }
    userDataSave.Load(modules);
}

/// Loads every line that can be read along with the good lines before it.
void Salvage(IUserDataSave& userDataSave, const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    const auto loadKept = [&] {
        // A load leaves the text of an earlier attempt in the modules that it does not name, unless it names none.
        LoadLines(userDataSave, {});
        LoadLines(userDataSave, kept);
    };
    for (const std::string& line : lines) {
        kept.push_back(line);
        try {
            loadKept();
        } catch (const std::exception& error) {
            LogWarning("The saved line \"{:.24}\" is left out: {:.200}", line, error.what());
            kept.pop_back();
        }
    }
    loadKept();
}

} // namespace

Task<> UserDataLocalStorage::Load(Ref<IUserDataSave> userDataSave) {
    const std::vector<std::string> lines = ReadLines();
    try {
        LoadLines(*userDataSave, lines);
    } catch (const std::exception& error) {
        if (lines.empty())
            throw;
        LogError("The save file cannot be read in full and was copied to {}: {:.200}",
                 File::CopyAside(FilePath()).string(), error.what());
        Salvage(*userDataSave, lines);
    }
    co_return;
}

void UserDataLocalStorage::Save(IUserDataSave& userDataSave, bool force) {
    ModuleTexts modules;
    if (!userDataSave.Save(modules, force || m_WriteIsOwed))
        return;

    std::string text;
    for (const auto& [key, data] : modules)
        text += fmt::format("{}{}{}\n", key, kKeySeparator, data);
    m_WriteIsOwed = true;
    LocalStorage::Save(kFileId, text);
    m_WriteIsOwed = false;
}

void UserDataLocalStorage::Clear() {
    LocalStorage::Clear(kFileId);
    m_WriteIsOwed = false;
}

} // namespace Quenwick::User
