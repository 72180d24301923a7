#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_state.h"

namespace Engine {

class Camera;

/// The root of an interface: its descendants are drawn over the world in hierarchy order, and hit in the reverse.
///
/// A root canvas fits itself to the screen, so that world coordinates are screen pixels, unless it has a camera: then
/// it keeps its own rectangle and pose and is seen through that camera, which must be orthographic and need not be
/// enabled. A canvas inside another can take its part out of the drawing order. A disabled one hides its part.
class Canvas final : public UiModifier {
public:
    void Fields(FieldList& fields) override;
    /// An interface scaled to nothing, or past the screen many times over, cannot be seen or tapped.
    void OnAfterDeserialize() override;
    void Modify(UiState& state) const override;

    /// False for a root canvas.
    Ref<Canvas> ParentCanvas() const;

    /// Higher lies on top. A nested canvas without an order of its own is drawn in its place in the hierarchy.
    void SetSortOrder(std::optional<int> order) { m_SortOrder = order; }

    /// Screen pixels per unit, for a root canvas without a camera.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);

    /// Of a root canvas.
    Matrix4 WorldToScreen() const;
    /// Screen pixels per unit of a root canvas, along its more stretched axis.
    float ScreenScale() const;

protected:
    void Awake() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    Ref<Camera> m_Camera;
    std::optional<int> m_SortOrder;
    float m_ScaleFactor = 1;
    bool m_ReceivesPointer = true;
};

/// Scales the canvas on its object evenly, as far as the whole reference resolution still fits the screen.
class CanvasScaler final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

protected:
    void OnEnable() override;

private:
    Vector2 m_ReferenceResolution{540, 960};
};

} // namespace Engine
