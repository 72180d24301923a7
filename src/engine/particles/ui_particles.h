#pragma once

#include "engine/particles/particle_quads.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Shows the particles of its object's system in the interface, in the order and the units of their canvas. It puts the
/// system in local space. Its fields are a graphic's and those of `ParticleQuads`.
class UiParticles final : public Graphic {
public:
    UiParticles() { SetRaycastTarget(false); }

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void Populate(UiMesh& mesh, const Rect& area, float density) const override;

private:
    void LateUpdate() override { SetDirty(); }

    ParticleQuads m_Quads;
    Ref<ParticleSystem> m_System;
};

} // namespace Engine
