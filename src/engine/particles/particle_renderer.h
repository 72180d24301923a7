#pragma once

#include "engine/particles/particle_quads.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

class Mesh;

/// Shows the particles of its object's system as flat sprites. Its fields are a renderer's and those of
/// `ParticleQuads`.
class ParticleRenderer final : public BatchRenderer {
public:
    void Fields(FieldList& fields) override;

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const CameraView& view) const override;

protected:
    void OnEnable() override;

private:
    ParticleQuads m_Quads;
    Ref<ParticleSystem> m_System;
};

/// Shows each particle of its object's system as a tumbling copy of `mesh`, scaled by its size: coins, debris.
class MeshParticleRenderer final : public Renderer {
public:
    void Fields(FieldList& fields) override;

    void Submit(RenderQueue& queue) const override;

protected:
    void OnEnable() override;

private:
    Ref<Mesh> m_Mesh;
    Ref<ParticleSystem> m_System;
};

} // namespace Engine
