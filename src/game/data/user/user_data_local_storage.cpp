#include "game/data/user/user_data_local_storage.h"

#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/runtime/file.h"
#include "game/data/user/local_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Quenwick::User::DataModules;

namespace Quenwick::User {
namespace {

constexpr char kKeySeparator = ';';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// As much of a line as a warning shows.
constexpr std::size_t kShownLength = 24;
/// Of each module, at most so many lines that cannot be read are tried, so that a file padded with them loads at once.
constexpr std::size_t kTriedLines = 100;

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
        std::string text = File::Read(FilePath()).value_or("");
        // An editor may have put one in front of the first key.
        if (text.starts_with(kByteOrderMark))
            text.erase(0, kByteOrderMark.size());
        return DataManager::GetLines(text, /*removeEmptyLines=*/true);
    } catch (const std::system_error& error) {
        mayWrite = KeepAside(File::SetAside, "cannot be read", "moved", error.what());
        return {};
    }
}

/// Loads what the lines of a save file hold, leaving out what cannot be read: a line without a known key, a line that
/// the registry refuses, a line of a module that an earlier line has loaded, and a field or an element that cannot be
/// read. Each is logged, a few of a kind.
///
/// Of the lines of a module, the first that loads counts, and those after it are not tried, so that a file padded with
/// junk still loads at once; nor are those after `kTriedLines` that do not load.
class LenientLoad {
public:
    LenientLoad(IUserDataSave& userDataSave, LimitedWarnings& warnings)
        : m_UserDataSave(userDataSave), m_Warnings(warnings) {}

    /// Whether anything was left out. `lines` must outlive the load.
    bool Run(const std::vector<std::string>& lines) {
        const std::vector<Module> modules = Split(lines);
        ModuleTexts firstLines;
        for (const Module& module : modules)
            firstLines.push_back({module.Id, std::string(module.Texts.front())});
        try {
            Load(firstLines);
            for (const Module& module : modules)
                LeaveOutFrom(module, 1, "saved lines repeat a key", "an earlier line of its key is loaded");
        } catch (const std::exception&) {
            // Which line is at fault, only the lines one by one can tell.
            Salvage(modules);
        }

        for (const auto& [place, problem] : m_Unreadable) {
            if (place.ends_with(']')) {
                m_Warnings.Warn("saved elements are left out",
                                "The saved element {} cannot be read and is left out: {:.200}", place, problem);
            } else {
                m_Warnings.Warn("saved fields keep their defaults",
                                "The saved field {} cannot be read and keeps its default: {:.200}", place, problem);
            }
        }
        return m_LeftOut || !m_Unreadable.empty();
    }

private:
    /// The texts of a module's lines, in the order of the file.
    struct Module {
        std::string Id;
        std::vector<std::string_view> Texts;
    };

    std::vector<Module> Split(const std::vector<std::string>& lines) {
        std::vector<Module> modules;
        for (const std::string_view line : lines) {
            const std::size_t separator = line.find(kKeySeparator);
            if (separator == std::string::npos) {
                LeaveOut("saved lines have no key", line, "it has no key");
                continue;
            }
            const std::string key(line.substr(0, separator));
            const auto module = std::ranges::find(modules, key, &Module::Id);
            if (module != modules.end())
                module->Texts.push_back(line.substr(separator + 1));
            else if (m_UserDataSave.HasModule(key))
                modules.push_back({key, {line.substr(separator + 1)}});
            else
                LeaveOut("saved lines have an unknown key", line, "no module has its key");
        }
        return modules;
    }

    /// Tries the lines of each module on their own, then loads the first of each that loaded.
    void Salvage(const std::vector<Module>& modules) {
        // A trial leaves its text in its module: each later trial starts the modules tried before afresh.
        const std::string afresh = fmt::format("0{}", DataModuleLoader::DataSeparator);
        m_UserDataSave.Load(ModuleTexts(), {});
        ModuleTexts kept;
        for (const Module& module : modules) {
            ModuleTexts tried;
            for (const ModuleText& before : kept)
                tried.push_back({before.Id, afresh});
            tried.push_back({module.Id, afresh});
            for (std::size_t i = 0; i < module.Texts.size(); ++i) {
                if (i == kTriedLines) {
                    LeaveOutFrom(module, i, "saved lines are not tried",
                                 "too many earlier lines of its key cannot be read");
                    break;
                }
                tried.back().Text = module.Texts[i];
                try {
                    Load(tried);
                    LeaveOutFrom(module, i + 1, "saved lines repeat a key", "an earlier line of its key is loaded");
                    break;
                } catch (const std::exception& error) {
                    LeaveOut("saved lines cannot be read", Line(module, i), error.what());
                    tried.back().Text = afresh;
                }
            }
            kept.push_back(std::move(tried.back()));
        }
        Load(kept);
    }

    void Load(const ModuleTexts& modules) {
        m_Unreadable.clear();
        m_UserDataSave.Load(modules, [this](std::string_view field, std::string_view problem) {
            m_Unreadable.emplace_back(field, problem);
        });
    }

    /// Leaves out the lines of the module from that one on.
    void LeaveOutFrom(const Module& module, std::size_t first, std::string_view kind, std::string_view problem) {
        for (std::size_t i = first; i < module.Texts.size(); ++i)
            LeaveOut(kind, Line(module, i), problem);
    }

    static std::string Line(const Module& module, std::size_t i) {
        return module.Id + kKeySeparator + std::string(module.Texts[i].substr(0, kShownLength));
    }

    void LeaveOut(std::string_view kind, std::string_view line, std::string_view problem) {
        m_LeftOut = true;
        m_Warnings.Warn(kind, "The saved line \"{:.{}}\" is left out: {:.200}", line, kShownLength, problem);
    }

    IUserDataSave& m_UserDataSave;
    LimitedWarnings& m_Warnings;
    bool m_LeftOut = false;
    /// The fields and elements of the last load that could not be read, and why.
    std::vector<std::pair<std::string, std::string>> m_Unreadable;
};

} // namespace

Task<> UserDataLocalStorage::Load(Ref<IUserDataSave> userDataSave) {
    const std::vector<std::string> lines = ReadLines(m_MayWrite);
    LimitedWarnings warnings;
    const bool damaged = LenientLoad(*userDataSave, warnings).Run(lines);
    warnings.Flush();
    if (damaged)
        m_MayWrite = KeepAside(File::CopyAside, "cannot be read in full", "copied", "what is left out is named above");
    co_return;
}

void UserDataLocalStorage::Save(IUserDataSave& userDataSave, bool force) {
    if (!m_MayWrite || LaunchFailure())
        return;
    ModuleTexts modules;
    if (!userDataSave.Save(modules, force || IsWriteOwed()))
        return;

    std::string text;
    for (const auto& [key, data] : modules)
        text += fmt::format("{}{}{}\n", key, kKeySeparator, data);
    Write(std::move(text));
}

void UserDataLocalStorage::WriteOwed() {
    if (m_Owed)
        Write(std::move(*m_Owed));
}

void UserDataLocalStorage::Write(std::string text) {
    m_Owed = std::move(text);
    LocalStorage::Save(kFileId, *m_Owed);
    m_Owed.reset();
}

void UserDataLocalStorage::Clear() {
    LocalStorage::Clear(kFileId);
    m_Owed.reset();
}

} // namespace Quenwick::User
