#pragma once

#include "engine/core/live_list.h"
#include "engine/render/bounds.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Promises that the mesh renderers on and below its object stay within `radius` of it, so that one test culls them
/// all: most of a crowd is out of sight. A mesh renderer joins the nearest group when it is enabled, and shows only
/// while that group is enabled.
class CullingGroup final : public Component {
public:
    void Fields(FieldList& fields) override;

    Bounds WorldBounds() const;
    LiveList<Renderer>& Members() { return m_Members; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_Radius = 1;
    LiveList<Renderer> m_Members;
};

} // namespace Engine
