/*
 * Draws a particle system as quads of a canvas mesh, rebuilt every frame because LateUpdate marks
 * the graphic dirty.
 */
#include "engine/particles/ui_particles.h"

#include "engine/particles/particle_system.h"

namespace Engine {

void UiParticles::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    m_Quads.Fields(fields);
}

void UiParticles::OnEnable() {
    Graphic::OnEnable();
    m_System = GetComponent<ParticleSystem>();
    // Populate applies no SpaceToWorld, so positions must already be relative to the object.
    if (m_System)
        m_System->SetSpace(ParticleSpace::Local);
}

void UiParticles::Populate(UiMesh& mesh, const Rect&, float) const {
    if (!m_System)
        return;
    const Ref<Texture> picture = m_Quads.Picture();
    for (const Particle& particle : m_System->Particles()) {
        std::array corners = m_Quads.Build(*m_System, particle, kRight, kUp);
        for (DrawVertex& corner : corners) {
            // Tumbling quads and 3D shapes leave the plane; this flattens them onto the canvas.
            corner.Position.z = 0;
            corner.Tint = corner.Tint * GetColor();
        }
        mesh.AddQuad(picture, corners);
    }
}

} // namespace Engine
