/*
 * Draws a particle system's live particles, either as quads in a draw list or as one mesh each in
 * the render queue. Both renderers look up the system when they are enabled and only read from it.
 * Positions are in the system's space, so each path applies SpaceToWorld last.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void ParticleRenderer::Fields(FieldList& fields) {
    BatchRenderer::Fields(fields);
    m_Quads.Fields(fields);
}

Bounds ParticleRenderer::WorldBounds() const {
    if (!m_System || m_System->Particles().empty())
        return {};
    // Starts at a particle, not at the origin, which would otherwise stretch the bounds of a
    // distant effect.
    Bounds bounds{m_System->Particles().front().Position};
    for (const Particle& particle : m_System->Particles())
        bounds = bounds.United({particle.Position, Vector3(m_Quads.Reach(*m_System, particle))});
    return bounds.Transformed(m_System->SpaceToWorld());
}

void ParticleRenderer::Fill(DrawList& list, const CameraView& view) const {
    const DrawState state{SharedMaterial().Get(), m_Quads.Picture().Get()};
    const Matrix4 toWorld = m_System->SpaceToWorld();
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse: this
    // brings the viewer's axes into the particles' space. Normalizing removes an even scale.
    const Vector3 right = Normalized(view.Right() * glm::mat3(toWorld));
    const Vector3 up = Normalized(view.Up() * glm::mat3(toWorld));
    for (const Particle& particle : m_System->Particles()) {
        std::array corners = m_Quads.Build(*m_System, particle, right, up);
        for (DrawVertex& corner : corners)
            corner.Position = toWorld * Vector4(corner.Position, 1);
        list.AddQuads(state, corners);
    }
}

void ParticleRenderer::OnEnable() {
    BatchRenderer::OnEnable();
    // Looked up at enabling only; a system added later is not noticed until the next time.
    m_System = GetComponent<ParticleSystem>();
}

void MeshParticleRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("mesh", m_Mesh);
}

void MeshParticleRenderer::Submit(RenderQueue& queue) const {
    if (!m_System || !m_Mesh || m_System->Particles().empty())
        return;
    const Material& material = MaterialOr(BuiltInMaterial::Lit);
    const Matrix4 toWorld = m_System->SpaceToWorld();
    for (const Particle& particle : m_System->Particles()) {
        // Scale and turn happen about the particle's own centre, then it is moved into place;
        // toWorld must stay on the left.
        const Matrix4 model = ComposeMatrix(particle.Position, AngleAxis(particle.Rotation, particle.Axis),
                                            Vector3(m_System->SizeOf(particle)));
        queue.AddMesh(*m_Mesh, material, toWorld * model, m_System->ColorOf(particle), SortingOrder());
    }
}

void MeshParticleRenderer::OnEnable() {
    Renderer::OnEnable();
    m_System = GetComponent<ParticleSystem>();
}

} // namespace Engine
