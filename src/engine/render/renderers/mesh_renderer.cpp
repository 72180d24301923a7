/*
 * Queues a mesh on Submit and picks, on enabling, the list that holds the renderer: the members of
 * the culling group found, else the global one.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/render/renderers/culling_group.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("mesh", m_Mesh);
    fields.Add("tint", m_Tint);
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    if (!m_Mesh)
        return;
    const Material& material = MaterialOr(BuiltInMaterial::Lit);
    queue.AddMesh(*m_Mesh, material, GetTransform()->LocalToWorld(), m_Tint, SortingOrder());
}

void MeshRenderer::OnEnable() {
    m_Group = GetComponentInParent<CullingGroup>();
    m_Group ? m_Group->Members().Add(this) : Renderer::OnEnable();
}

void MeshRenderer::OnDisable() {
    // Goes by the group stored on enabling, not a new search, so that a renderer moved under
    // another parent leaves the list it joined.
    m_Group ? m_Group->Members().Remove(this) : Renderer::OnDisable();
}

} // namespace Engine
