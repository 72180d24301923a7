#pragma once

#include "engine/assets/asset_files.h"
#include "framework/settings/short_guid.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Testing {

/// The settings ID that reads as this name: "Cat------------------A".
inline std::string IdText(std::string_view name) {
    return fmt::format("{:-<21}A", name);
}

inline Engine::Guid GuidNamed(std::string_view name) {
    return Quenwick::Settings::ShortGuid::Decode(IdText(name));
}

/// Adds a settings asset in memory. `moreMembers` follow its ID, and so begin with a comma.
inline void AddSettings(const std::string& path, std::string_view type, std::string_view idName,
                        std::string_view moreMembers = "") {
    Engine::AssetFiles::AddText(path + ".json",
                                fmt::format(R"({{"type": "{}", "ID": "{}"{}}})", type, IdText(idName), moreMembers));
}

} // namespace Testing
