/*
 * Lays out the dimming around a focus rectangle and sorts pointer presses into inside and outside.
 * `CreateBackground` and `CreateClickAbleArea` build the objects, and `RedrawBackground` places
 * and colours whatever exists from `_VisibleRect` and the screen size. `SetRectangle` stores a new
 * focus and goes through the same redraw. `Update` is separate from the drawing: it tests each
 * press with `IsInFocus` and calls one of the two handler methods.
 */
#include "framework/tutorials/overlay/focused_rect_view.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/tutorials/overlay/tutorial_helper.h"

#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

namespace {

constexpr Color kMaskColor{0, 0, 0, 1};

Ref<GameObject> CreateChild(std::string name, const Ref<Transform>& parent, AnchorPresets anchors) {
    const auto child = GameObject::CreateRect(std::move(name), parent);
    RectTransformExtensions::SetAnchor(child->GetRectTransform(), anchors);
    return child;
}

// Takes the depth of the area from the camera, carries the screen point into the world at that
// depth, and tests it in the area's own coordinates. Without the depth, a perspective camera could
// not tell which world point the pixel means.
bool ContainsThroughCamera(const RectTransform& area, Vector2 point, const Camera& camera) {
    const float distance = camera.WorldToScreenPoint(area.Position()).z;
    const Vector3 world = camera.ScreenToWorldPoint(Vector3(point, distance));
    return area.GetRect().Contains(Vector2(area.InverseTransformPoint(world)));
}

} // namespace

// The handler and the click camera are not stored, so they have to be set again after loading;
// until there is a handler, `Update` ignores presses.
void FocusedRectView::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("ScreenHeight", ScreenHeight);
    fields.Add("ScreenWidth", ScreenWidth);
    fields.Add("Top", Top);
    fields.Add("Bottom", Bottom);
    fields.Add("Left", Left);
    fields.Add("Right", Right);
    fields.Add("_VisibleRect", _VisibleRect);
    fields.Add("_ZLayer", _ZLayer);
    fields.Add("_MouseBlock", _MouseBlock);
    fields.Add("_PropagateClickOnArea", _PropagateClickOnArea);
    fields.Add("_ClickAbleArea", _ClickAbleArea);
    fields.Add("_ClickAbleAreaMask", _ClickAbleAreaMask);
    fields.Add("_ClickAbleAreaFill", _ClickAbleAreaFill);
    fields.Add("_Alpha", _Alpha);
    fields.Add("ClickOffset", ClickOffset);
    fields.Add("CheckRect", CheckRect);
}

void FocusedRectView::SetRectangle(const FocusRect& rect) {
    _VisibleRect = rect;
    RedrawBackground();
}

void FocusedRectView::SetBackgroundActive(bool active) {
    GetGameObject()->SetActive(active);
}

// The flag is kept as well as applied, because `CreateAreaImage` reads it for images made later.
// An image that is no raycast target lets the pointer through to what lies below.
void FocusedRectView::SetClickPropagation(bool propagate) {
    _PropagateClickOnArea = propagate;
    for (const Ref<Image>& image : {_ClickAbleAreaFill, _ClickAbleAreaMask}) {
        if (image)
            image->SetRaycastTarget(!propagate);
    }
}

void FocusedRectView::CreateBackground() {
    for (const Ref<GameObject>& panel : {Top, Bottom, Left, Right})
        Destroy(panel);
    Top = CreatePanel("Top");
    Bottom = CreatePanel("Bottom");
    Left = CreatePanel("Left");
    Right = CreatePanel("Right");
    // Comes after all four assignments, since the redraw skips the panels while one of them is
    // missing.
    RedrawBackground();
}

void FocusedRectView::CreateClickAbleArea() {
    if (_ClickAbleArea) {
        const RectTransform& old = *_ClickAbleArea->GetRectTransform();
        SetRectangle({old.GetRect().Min(), old.Size()});
        Destroy(_ClickAbleArea);
    }
    // Assigned before the images are made, because `CreateAreaImage` parents them to it.
    _ClickAbleArea = CreateChild("ClickAbleArea", GetTransform(), AnchorPresets::MiddleCenter);
    _ClickAbleAreaMask = CreateAreaImage("ImageMask", TutorialHelper::MaskMaterial());
    _ClickAbleAreaMask->SetType(ImageType::Sliced);
    _ClickAbleAreaMask->SetPreserveAspect(true);
    _ClickAbleAreaFill = CreateAreaImage("ImageFill", TutorialHelper::MaskedMaterial());
    RedrawBackground();
}

void FocusedRectView::RedrawBackground() {
    // The area is redrawn before the panel check, so it follows the focus even when there is no
    // background.
    if (_ClickAbleArea)
        RedrawClickAbleArea();
    if (!Top || !Bottom || !Left || !Right)
        return;

    // Coordinates run from the middle of the screen area. With a screen of 800 by 600 and a focus
    // centred on (100, 50) of size 200 by 100, `edge` is (400, 300), `min` is (0, 0) and `max` is
    // (200, 100). Top then measures 800 by 200, Bottom 800 by 300, Left 400 by 100 and Right 200
    // by 100. Top and Bottom take the full width and Left and Right only the height of the focus,
    // so the panels do not overlap and double the shade.
    const Vector2 edge = Vector2(ScreenWidth, ScreenHeight) * 0.5f;
    const Vector2 min = _VisibleRect.Min();
    const Vector2 max = _VisibleRect.Max();
    RedrawPanel(*Top, {-edge.x, max.y}, edge);
    RedrawPanel(*Bottom, -edge, {edge.x, min.y});
    RedrawPanel(*Left, {-edge.x, min.y}, {min.x, max.y});
    RedrawPanel(*Right, {max.x, min.y}, {edge.x, max.y});
}

// Applies a changed `_Alpha` without touching the layout. The mask is left out, as its colour does
// not depend on `_Alpha`.
void FocusedRectView::RefreshAlpha() {
    for (const Ref<GameObject>& panel : {Top, Right, Left, Bottom}) {
        if (panel)
            panel->GetComponent<Image>()->SetColor(Shade());
    }
    if (_ClickAbleArea && _ClickAbleAreaFill)
        _ClickAbleAreaFill->SetColor(Shade());
}

void FocusedRectView::Update() {
    if (!Input::PointerDown() || !m_ClickHandler)
        return;
    // The offset is added before either kind of test, so it shifts the camera and canvas tests as
    // well as `CheckRect`.
    if (IsInFocus(Input::PointerPosition() + ClickOffset))
        m_ClickHandler->OnTargetAreaClick();
    else
        m_ClickHandler->OnOutsideAreaClick();
}

// Without a click-able area every press counts as outside, even with `CheckRect` set. `CheckRect`
// goes before the camera, so a registered camera has no effect while it is on.
bool FocusedRectView::IsInFocus(Vector2 point) const {
    if (!_ClickAbleArea)
        return false;
    if (CheckRect)
        return _VisibleRect.Contains(point);
    const RectTransform& area = *_ClickAbleArea->GetRectTransform();
    return m_ClickCamera ? ContainsThroughCamera(area, point, *m_ClickCamera) : Ui::Contains(area, point);
}

Ref<GameObject> FocusedRectView::CreatePanel(std::string name) const {
    // The anchors meet in the middle of the parent, which lets `RedrawPanel` give a whole size as
    // the size delta and a position measured from the centre.
    const auto panel = CreateChild(std::move(name), GetTransform(), AnchorPresets::MiddleCenter);
    panel->AddComponent<Image>();
    return panel;
}

Ref<Image> FocusedRectView::CreateAreaImage(std::string name, const Ref<Material>& material) const {
    // Stretched over the click-able area, so that resizing the area in `RedrawClickAbleArea`
    // resizes both images with it.
    const auto object = CreateChild(std::move(name), _ClickAbleArea->GetTransform(), AnchorPresets::StretchAll);
    const auto image = object->AddComponent<Image>();
    image->SetRaycastTarget(!_PropagateClickOnArea);
    image->SetMaterial(material);
    return image;
}

// The caller must have checked `_ClickAbleArea`; the images may be missing.
void FocusedRectView::RedrawClickAbleArea() const {
    RectTransform& area = *_ClickAbleArea->GetRectTransform();
    area.SetAnchoredPosition(_VisibleRect.Center);
    area.SetSizeDelta(_VisibleRect.Size);
    if (_ClickAbleAreaMask)
        _ClickAbleAreaMask->SetColor(kMaskColor);
    if (_ClickAbleAreaFill)
        _ClickAbleAreaFill->SetColor(Shade());
}

void FocusedRectView::RedrawPanel(const GameObject& panel, Vector2 min, Vector2 max) const {
    RectTransform& rect = *panel.GetRectTransform();
    rect.SetSizeDelta(max - min);
    // The middle of the two corners: for corners (-400, 100) and (400, 300) the panel is 800 by
    // 200 and stands at (0, 200).
    rect.SetLocalPosition(Vector3((min + max) * 0.5f, _ZLayer));

    const auto image = panel.GetComponent<Image>();
    // Set at each redraw, so a change to `_MouseBlock` takes effect at the next one.
    image->SetRaycastTarget(_MouseBlock);
    image->SetColor(Shade());
}

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
