#pragma once

namespace Engine {

/// Adds fonts, texts in the world and the debug labels.
void InstallText();

} // namespace Engine
