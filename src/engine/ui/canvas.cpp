/*
 * Places root canvases on the screen and contributes each canvas's settings to the UiState that
 * CanvasList hands down the hierarchy. A root registers itself with CanvasList on enabling; a
 * nested canvas is reached through its ancestors and acts through Modify alone. Without a camera a
 * root is sized in its own units and scaled to cover the display, so its world space is already
 * pixels; with one, WorldToScreen does the conversion. CanvasScaler drives the same fitting by way
 * of SetScaleFactor.
 */
#include "engine/ui/canvas.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/detail/canvas_list.h"

namespace Engine {
namespace {
/// Far on both sides of the layouts of 540 by 960 that are drawn at scales around 1.
constexpr float kLeastScale = 0.01f;
constexpr float kMostScale = 100;
constexpr float kLargestReference = 10000;
} // namespace

void Canvas::Fields(FieldList& fields) {
    fields.Add("camera", m_Camera);
    fields.Add("sortOrder", m_SortOrder);
    fields.Add("scaleFactor", m_ScaleFactor);
    fields.Add("receivesPointer", m_ReceivesPointer);
}

void Canvas::OnAfterDeserialize() {
    RequireWithin("scaleFactor", m_ScaleFactor, kLeastScale, kMostScale);
}

void Canvas::Modify(UiState& state) const {
    // This can be assigned rather than combined because CanvasList::Collect stops at an invisible
    // object, so no ancestor's false gets this far.
    state.Visible = IsEnabled();
    state.ReceivesPointer = state.ReceivesPointer && m_ReceivesPointer;
    // With an order of its own the part leaves its ancestors' place in the drawing, and their clip
    // is dropped with it.
    if (m_SortOrder) {
        state.SortOrder = *m_SortOrder;
        state.Clip.reset();
    }
}

Ref<Canvas> Canvas::ParentCanvas() const {
    // The search starts at the parent object so that the canvas does not find itself.
    const Ref<Transform>& parent = GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::SetScaleFactor(float factor) {
    m_ScaleFactor = factor;
    FitToScreen();
}

Matrix4 Canvas::WorldToScreen() const {
    if (!m_Camera)
        return Matrix4(1);
    const Vector2 center = Display::Size() * 0.5f;
    // The orthographic size spans half the screen's height: on a display 960 high, a size of 5
    // gives 480 / 5 = 96 pixels per unit. A camera without a size gets a zoom of 1.
    const float zoom = center.y / m_Camera->OrthographicSize().value_or(center.y);
    return ComposeMatrix(Vector3(center, 0), Quaternion(), Vector3(zoom)) *
           glm::inverse(m_Camera->GetTransform()->LocalToWorld());
}

float Canvas::ScreenScale() const {
    const Matrix4 localToScreen = WorldToScreen() * GetTransform()->LocalToWorld();
    return std::max(glm::length(localToScreen[0]), glm::length(localToScreen[1]));
}

void Canvas::OnEnable() {
    if (!ParentCanvas())
        Global<CanvasList>().Add(this);
}

void Canvas::OnDisable() {
    Global<CanvasList>().Remove(this);
}

void Canvas::FitToScreen() {
    if (m_Camera || ParentCanvas())
        return;
    RectTransform& rect = RectTransformOf(*this);
    // Size and scale cancel out to the display: 1080 by 1920 at a factor of 2 gives a rectangle of
    // 540 by 960 units.
    rect.SetSize(Display::Size() / m_ScaleFactor);
    rect.SetLocalScale(Vector3(m_ScaleFactor));
    // Offsetting by the pivot puts the bottom left corner at the world origin whatever the pivot
    // is.
    rect.SetPosition(Vector3(Display::Size() * rect.Pivot(), 0));
}

void CanvasScaler::Fields(FieldList& fields) {
    fields.Add("referenceResolution", m_ReferenceResolution);
}

void CanvasScaler::OnAfterDeserialize() {
    RequireWithin("referenceResolution x", m_ReferenceResolution.x, 1.0f, kLargestReference);
    RequireWithin("referenceResolution y", m_ReferenceResolution.y, 1.0f, kLargestReference);
}

void CanvasScaler::OnEnable() {
    const Vector2 ratio = Display::Size() / m_ReferenceResolution;
    // The smaller ratio wins: a display of 1080 by 2400 against 540 by 960 gives 2 and 2.5, so the
    // factor is 2 and spare room is left vertically.
    GetComponent<Canvas>()->SetScaleFactor(std::min(ratio.x, ratio.y));
}

} // namespace Engine
