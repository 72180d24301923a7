/*
 * Turns stored text into a live module of the newest version and back. Load builds a module of the
 * stored version, reads the text into it and migrates it upwards; Save writes the live module back
 * as text under its own version. Load has to run before Save and Initialize, which both work on
 * the module it leaves in m_Current.
 */
#include "framework/userdata/data_module_loader.h"

#include "engine/core/type_name.h"
#include "engine/runtime/format_error.h"
#include "engine/serialization/codecs.h"
#include "framework/core/helpers/zip_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Utilities;

namespace Quenwick::User::DataModules {

std::string DataModuleLoader::GetSimpleData() const {
    return fmt::format("{}{}{}", m_Version, DataSeparator, m_Data);
}

// For "3@{}" the number stops at the separator, so version is 3, rest is "@{}" and the stored text
// is "{}". Nothing is stored until all checks have passed, so a throw leaves the old pair in
// place.
void DataModuleLoader::SetSimpleData(std::string_view data) {
    int version = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), version);
    const std::string_view rest = data.substr(end - data.data());
    if (error != std::errc() || !rest.starts_with(DataSeparator))
        throw FormatError(fmt::format("A module's text must start with its version and '@': {:.40}", data));
    // Only a damaged text looks like this: a module that was never stored has no text.
    if (version == 0 && rest.size() > 1)
        throw FormatError(fmt::format("A module's text has version 0: {:.40}", data));
    SetStored(version, std::string(rest.substr(1)));
}

void DataModuleLoader::SetStored(int version, std::string data) {
    m_Version = version;
    m_Data = std::move(data);
}

Ref<DataModule> DataModuleLoader::Load(bool compressed, const UnreadableField& unreadable) {
    // With nothing stored, a version 1 module keeps its defaults and still takes every migration.
    if (m_Version == 0)
        SetStored(1, "");

    std::shared_ptr<DataModule> module = GetDataModule(m_Version);
    if (!module)
        throw std::runtime_error(fmt::format("Missing DataModule for version {}", m_Version));
    bool readInFull = true;
    if (!m_Data.empty()) {
        // The stored text does not record whether it is compressed, so the flag must match the one
        // given to Save.
        const std::string json = compressed ? ZipHelper::Decompress(m_Data) : m_Data;
        if (unreadable) {
            FromJson(json, *module, [&](std::string_view field, std::string_view problem) {
                readInFull = false;
                unreadable(field, problem);
            });
        } else {
            FromJson(json, *module);
        }
    }

    // m_Version and m_Data still hold the old pair after this; only Save moves them to the newest
    // version.
    m_Current = Migrate(std::move(module), m_Version);
    // So that the next save replaces the text that it could not read.
    if (!readInFull)
        m_Current.Module->MarkAsDirty();
    return m_Current.Module;
}

bool DataModuleLoader::Save(bool force, bool compressed) {
    const Ref<DataModule> module = m_Current.Module;
    if (!module->Dirty() && !force)
        return false;

    const std::string json = ToJson(*module);
    SetStored(m_Current.Version, compressed ? ZipHelper::Compress(json) : json);
    // Cleared last, so that a module whose writing throws stays dirty.
    module->Saved();
    return true;
}

// Climbs one version at a time until GetDataModule gives null. With versions 1 to 3 and a version
// 1 module, 2 is filled from 1, then 3 from 2, and {3, module} is returned.
DataModuleLoader::VersionedModule DataModuleLoader::Migrate(std::shared_ptr<DataModule> oldData, int version) const {
    while (std::shared_ptr<DataModule> next = GetDataModule(version + 1)) {
        DataModule& module = *next;
        auto* migration = dynamic_cast<IDataMigration*>(&module);
        if (!migration)
            throw std::logic_error("DataModule is missing migration! Every 2nd+ DataModule has to have it! " +
                                   FullTypeName(typeid(module)));
        migration->MigrateData(*oldData);
        oldData = std::move(next);
        ++version;
    }
    return {version, std::move(oldData)};
}

void DataModuleLoader::Initialize(const IDataModuleProvider& dataModuleProvider) const {
    Ref(m_Current.Module)->Initialize(dataModuleProvider);
}

} // namespace Quenwick::User::DataModules
