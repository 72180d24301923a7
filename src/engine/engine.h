#pragma once

namespace Engine {

/// Adds every module's types, importers and frame steps. The Application does this when it starts.
void InstallEngine();

} // namespace Engine
