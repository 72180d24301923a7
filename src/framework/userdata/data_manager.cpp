/*
 * Keeps loaders in registration order and passes player data between them and a text with one line
 * per module. Loading hands each text to the loader of its ID, has every loader build its module,
 * and only then initializes the loaders. Saving asks all loaders whether anything changed and, if
 * so, collects the text of each serializable module. Loaders must be registered before either;
 * loading sees to that itself through Initialize.
 */
#include "framework/userdata/data_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/runtime/format_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

using namespace Engine;

namespace Quenwick::User::DataModules {
namespace {

// typeid of a reference to a polymorphic object gives its actual class, not the declared one; the
// duplicate checks and the module index rely on that.
std::type_index ClassOf(const auto& object) {
    return typeid(object);
}

} // namespace

void DataManager::AddLoader(const std::string& id, std::unique_ptr<DataModuleLoader> loader) {
    // An ID with a separator in it would be cut at the wrong place when its line is read back.
    if (id.find_first_of({ModuleSeparator, DataModuleLoader::DataSeparator}) != std::string::npos)
        throw std::invalid_argument("Do NOT use '#' or '@' in id name ID: " + id);
    if (FindLoader(id))
        throw std::invalid_argument("Duplicated loader with ID: " + id);
    if (std::ranges::any_of(m_Loaders, [&](const Entry& entry) { return ClassOf(*entry.Loader) == ClassOf(*loader); }))
        throw std::invalid_argument("Duplicated loader with Type: " + FullTypeName(ClassOf(*loader)));
    m_Loaders.push_back({id, std::move(loader)});
}

void DataManager::Initialize() {
    // The flag is set before the call, so an Initialize reached from within OnInitialize does
    // nothing.
    if (!std::exchange(m_Initialized, true))
        OnInitialize();
}

bool DataManager::Save(std::string& data, bool force) {
    ModuleTexts modules;
    const bool changed = Save(modules, force);
    data.clear();
    // Module "wallet" with text "2@abc" becomes the line "wallet#2@abc". A text has to stay on one
    // line, since LoadData splits at line breaks.
    for (const auto& [id, text] : modules)
        data += fmt::format("{}{}{}\n", id, ModuleSeparator, text);
    return changed;
}

bool DataManager::Save(ModuleTexts& data, bool force) {
    const bool changed = SaveInternal(force, CompressedModules());
    data = changed ? GetModulesData() : ModuleTexts();
    return changed;
}

void DataManager::LoadData(std::string_view data) {
    ModuleTexts modules;
    for (const std::string& line : GetLines(data, /*removeEmptyLines=*/true)) {
        const std::size_t separator = line.find(ModuleSeparator);
        if (separator == std::string::npos)
            throw FormatError(fmt::format("A module's line must start with its ID and '#': {:.40}", line));
        // Only the first '#' divides the line, so the text may hold more: "wallet#2@a#b" gives
        // "wallet" and "2@a#b".
        modules.push_back({line.substr(0, separator), line.substr(separator + 1)});
    }
    LoadData(modules);
}

void DataManager::LoadData(const ModuleTexts& data, const UnreadableField& unreadable) {
    Initialize();
    if (data.empty())
        ClearModules();
    for (const auto& [id, text] : data) {
        DataModuleLoader* loader = FindLoader(id);
        // Thrown before LoadDataInternal, so the modules built earlier stay in place, though
        // loaders already passed have been given their new text.
        if (!loader)
            throw std::runtime_error(fmt::format("Missing loader module ID: {} with data {}", id, text));
        loader->SetSimpleData(text);
    }
    LoadDataInternal(CompressedModules(), unreadable);
}

void DataManager::ClearModules() {
    for (const Entry& entry : m_Loaders)
        entry.Loader->SetStored(0, "");
}

bool DataManager::HasLoader(const std::string& id) {
    Initialize();
    return FindLoader(id) != nullptr;
}

std::vector<std::string> DataManager::GetLines(std::string_view str, bool removeEmptyLines) {
    std::vector<std::string> lines;
    if (str.find_first_not_of(" \t\n\v\f\r") == str.npos)
        return lines;

    while (true) {
        const std::size_t end = str.find_first_of("\r\n");
        if (const std::string_view line = str.substr(0, end); !line.empty() || !removeEmptyLines)
            lines.emplace_back(line);
        if (end == str.npos)
            return lines;
        // CR LF counts as one break, or it would yield an extra empty line. With empty lines kept,
        // "a\r\nb\n" gives "a", "b" and a last "".
        str.remove_prefix(end + (str.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

Ref<DataModule> DataManager::GetModule(std::type_index type) const {
    // Matches the exact class: asking for a base class of a stored module finds nothing.
    if (const auto found = m_DataModules.find(type); found != m_DataModules.end())
        return found->second;
    LogError("Missing data of type: {}", FullTypeName(type));
    return nullptr;
}

DataModuleLoader* DataManager::FindLoader(const std::string& id) const {
    const auto found = std::ranges::find(m_Loaders, id, &Entry::Id);
    return found == m_Loaders.end() ? nullptr : found->Loader.get();
}

bool DataManager::SaveInternal(bool force, bool compressed) {
    bool changed = false;
    // |= does not short-circuit, so Save runs on every loader even after one has reported a
    // change.
    for (const Entry& entry : m_Loaders)
        changed |= entry.Loader->Save(force, compressed);
    return changed;
}

ModuleTexts DataManager::GetModulesData() const {
    ModuleTexts modules;
    for (const auto& [id, loader] : m_Loaders) {
        if (loader->Serializable())
            modules.push_back({id, loader->GetSimpleData()});
    }
    return modules;
}

void DataManager::LoadDataInternal(bool compressed, const UnreadableField& unreadable) {
    m_DataModules.clear();
    for (const Entry& entry : m_Loaders) {
        UnreadableField inModule;
        if (unreadable) {
            inModule = [&](std::string_view field, std::string_view problem) {
                unreadable(fmt::format("{}.{}", entry.Id, field), problem);
            };
        }
        const Ref<DataModule> module = entry.Loader->Load(compressed, inModule);
        if (!m_DataModules.emplace(ClassOf(*module), module).second)
            throw std::logic_error(fmt::format("Each DataModule can exist only once!!! {} Check your data loader {}",
                                               FullTypeName(ClassOf(*module)), FullTypeName(ClassOf(*entry.Loader))));
    }
    // A second pass, so that a loader can look up any module through this manager, whatever the
    // registration order.
    for (const Entry& entry : m_Loaders)
        entry.Loader->Initialize(*this);
}

} // namespace Quenwick::User::DataModules
