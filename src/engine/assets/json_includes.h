#pragma once

#include "engine/serialization/json.h"

#include <string>

namespace Engine {

/// Gives the parsed file of an asset path, or throws.
using JsonSource = const Json& (*)(const std::string& path);

/// The file at `path` with every "include", "with", "parameters" and "overrides" worked in, as docs/assets.md tells.
/// Each value of the result still knows the file and line that it came from.
Json ExpandIncludes(const std::string& path, JsonSource source);

} // namespace Engine
