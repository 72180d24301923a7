#pragma once

#include "engine/core/ref.h"
#include "engine/render/bounds.h"
#include "engine/render/materials/material.h"
#include "engine/scene/component.h"

namespace Engine {

class CameraView;
class DrawList;
class RenderQueue;

/// Something that cameras see while it is enabled.
class Renderer : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Shared with every other renderer that refers to it. Null: the default of the renderer's kind.
    const Ref<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<Material> material) { m_Material = std::move(material); }

    /// Among see-through things a higher order is drawn later; within one order, the nearer is.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    virtual void Submit(RenderQueue& queue) const = 0;

protected:
    /// The shared material or, without one, that built-in one.
    const Material& MaterialOr(BuiltInMaterial fallback) const;

    /// A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Material> m_Material;
    int m_SortingOrder = 0;
};

/// A renderer that makes its see-through, two-sided triangles anew for every picture: sprites, text, particles.
/// They fade out in the fog.
class BatchRenderer : public Renderer {
public:
    /// Holds all that `Fill` would add. Without any extent, nothing is drawn.
    virtual Bounds WorldBounds() const = 0;
    /// Adds triangles in world coordinates.
    virtual void Fill(DrawList& list, const CameraView& view) const = 0;

    void Submit(RenderQueue& queue) const final;
};

} // namespace Engine
