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
#include <string_view>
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

/// Moves or copies the damaged file out of the way of the next save, and says where. False if the system refuses: the
/// file is then the only copy of that progress, and nothing may be saved over it.
bool KeepAside(std::filesystem::path (*keepAside)(const std::filesystem::path&), std::string_view damage,
               std::string_view how, std::string_view problem) {
    try {
        LogError("The save file {} and was {} to {}: {:.200}", damage, how, keepAside(FilePath()).string(), problem);
        return true;
    } catch (const std::system_error& error) {
        LogError("The save file {} and cannot be {} aside ({}), so it is left as it is and progress is not being "
                 "kept: {:.200}",
                 damage, how, error.what(), problem);
        return false;
    }
}

/// None if there is no file, or if the system cannot read it: it is then moved out of the way of the next save, if
/// it can be, else `mayWrite` turns false.
std::vector<std::string> ReadLines(bool& mayWrite) {
    try {
        return DataManager::GetLines(File::Read(FilePath()).value_or(""), /*removeEmptyLines=*/true);
    } catch (const std::system_error& error) {
        mayWrite = KeepAside(File::SetAside, "cannot be read", "moved", error.what());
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
    const std::vector<std::string> lines = ReadLines(m_MayWrite);
    try {
        LoadLines(*userDataSave, lines);
    } catch (const std::exception& error) {
        if (lines.empty())
            throw;
        m_MayWrite = KeepAside(File::CopyAside, "cannot be read in full", "copied", error.what());
        Salvage(*userDataSave, lines);
    }
    co_return;
}

void UserDataLocalStorage::Save(IUserDataSave& userDataSave, bool force) {
    if (!m_MayWrite)
        return;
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
