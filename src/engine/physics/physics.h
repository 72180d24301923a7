#pragma once

namespace Engine {

/// Adds the colliders, bodies and joints to the type registry, and the simulation to the frame.
void InstallPhysics();

} // namespace Engine
