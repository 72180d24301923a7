#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

class CullingGroup;

/// Shows a mesh. All opaque renderers of one mesh and material are drawn together, whatever their tints.
class MeshRenderer final : public Renderer {
public:
    void Fields(FieldList& fields) override;

    const Ref<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// Multiplies the colours of the mesh's tinted parts. Alpha counts only with a see-through material.
    const Color& Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }

    void Submit(RenderQueue& queue) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CullingGroup> m_Group;
    Ref<Mesh> m_Mesh;
    Color m_Tint = kWhite;
};

} // namespace Engine
