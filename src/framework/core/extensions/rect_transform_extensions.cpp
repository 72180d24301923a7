/*
 * Places and sizes rectangles through their anchors, offsets and pivot. Each edge setter changes
 * one coordinate of the two offsets and hands the other three back as they were. Anchor presets
 * are looked up in a table, while the resizing functions of the second namespace all go through
 * `SetSize`.
 */
#include "framework/core/extensions/rect_transform_extensions.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Framework::Core::Extensions::RectTransformExtensions {

namespace {

struct Anchors {
    AnchorPresets Preset;
    Vector2 Min;
    Vector2 Max;
};

// Coordinates are fractions of the parent, with y growing upwards. An axis with equal values is
// pinned to one point; one that runs from 0 to 1 stretches. `BottomStretch` has no row.
const Anchors kAnchors[] = {
    {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
    {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
    {AnchorPresets::TopRight, {1, 1}, {1, 1}},
    {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
    {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
    {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
    {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
    {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
    {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
    {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
    {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
};

} // namespace

void SetLeft(const Ref<RectTransform>& rt, float left) {
    rt->SetOffsets({left, rt->OffsetMin().y}, rt->OffsetMax());
}

void SetRight(const Ref<RectTransform>& rt, float right) {
    // The upper offset grows outwards, so an inward distance of 10 is stored as -10. `SetTop`
    // negates for the same reason.
    rt->SetOffsets(rt->OffsetMin(), {-right, rt->OffsetMax().y});
}

void SetTop(const Ref<RectTransform>& rt, float top) {
    rt->SetOffsets(rt->OffsetMin(), {rt->OffsetMax().x, -top});
}

void SetBottom(const Ref<RectTransform>& rt, float bottom) {
    rt->SetOffsets({rt->OffsetMin().x, bottom}, rt->OffsetMax());
}

void SetAndStretchToParentSize(const Ref<RectTransform>& rect, const Ref<Transform>& parent) {
    rect->SetPivot(Vector2(0.5f));
    rect->SetParent(parent);
    // Scale, rotation and position are relative to the parent, so they are set only once the new
    // parent is in place.
    rect->SetLocalScale(Vector3(1));
    rect->SetLocalEulerAngles(Vector3(0));
    rect->SetLocalPosition(Vector3(0));
    rect->Stretch();
}

void SetAnchor(const Ref<RectTransform>& source, AnchorPresets allign, float offsetX, float offsetY) {
    source->SetAnchoredPosition({offsetX, offsetY});
    // Zero offsets lay the corners on the anchors: `StretchAll` then fills the parent, while a
    // preset with coinciding anchors leaves no width or height.
    source->SetOffsets(Vector2(0), Vector2(0));

    const auto* anchors = std::ranges::find(kAnchors, allign, &Anchors::Preset);
    // By now the position and offsets have already changed, even for a preset without a row.
    if (anchors == std::end(kAnchors))
        return;
    source->SetAnchorMin(anchors->Min);
    source->SetAnchorMax(anchors->Max);
}

} // namespace Orvalis::Framework::Core::Extensions::RectTransformExtensions

namespace Orvalis::Framework::Scrolling::InfinityScrollView::Script::RectTransformExtensions {

float GetHeight(const Ref<RectTransform>& trans) {
    return trans->Size().y;
}

void SetSizeDelta(const Ref<RectTransform>& trans, Vector2 newSize) {
    // The value is a full size for `SetSize`, not a size delta.
    trans->SetSize(newSize);
}

void SetWidth(const Ref<RectTransform>& trans, float newSize) {
    trans->SetSize({newSize, trans->Size().y});
}

void SetHeight(const Ref<RectTransform>& trans, float newSize) {
    trans->SetSize({trans->Size().x, newSize});
}

} // namespace Orvalis::Framework::Scrolling::InfinityScrollView::Script::RectTransformExtensions
