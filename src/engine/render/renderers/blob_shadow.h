#pragma once

#include "engine/render/renderers/renderer.h"

#include <optional>

namespace Engine {

/// A soft, level, oval shadow under its object. It follows the object's heading and scale.
class BlobShadow final : public BatchRenderer {
public:
    BlobShadow();

    void Fields(FieldList& fields) override;

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const CameraView& view) const override;

private:
    /// Takes the square from -1 to 1 of the xy plane to the ground.
    Matrix4 Placement() const;

    Vector2 m_Size{1}; ///< Across and along, in metres.
    float m_Opacity = 0.35f;
    /// The world height of the ground; the shadow fades as the object rises from it. None: the object's own height.
    std::optional<float> m_GroundHeight;
    float m_FadeHeight = 8;
};

} // namespace Engine
