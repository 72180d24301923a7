/*
 * Keeps enabled groups in a global live list and derives world bounds from the object's position
 * and the radius times its largest scale: radius 2 under scales (1, 3, 1) counts as 6.
 */
#include "engine/render/renderers/culling_group.h"

#include "engine/core/globals.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void CullingGroup::Fields(FieldList& fields) {
    fields.Add("radius", m_Radius);
}

Bounds CullingGroup::WorldBounds() const {
    const Matrix4& world = GetTransform()->LocalToWorld();
    return {Vector3(world[3]), Vector3(m_Radius * LargestScale(world))};
}

void CullingGroup::OnEnable() {
    Global<LiveList<CullingGroup>>().Add(this);
}

void CullingGroup::OnDisable() {
    Global<LiveList<CullingGroup>>().Remove(this);
}

} // namespace Engine
