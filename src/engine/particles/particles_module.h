#pragma once

namespace Engine {

/// Adds the particle components and their step of the frame.
void InstallParticles();

} // namespace Engine
