/*
 * Registers the particle components by type and adds one step to the effects phase that moves
 * every busy system, so no component updates itself.
 */
#include "engine/core/frame_loop.h"
#include "engine/modules.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ui_particles.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallParticles() {
    RegisterTypes<ParticleSystem, ParticleRenderer, MeshParticleRenderer, UiParticles>();
    FrameLoop::Add(FramePhase::Effects, &ParticleSystem::SimulateAll);
}

} // namespace Engine
