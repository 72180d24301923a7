/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Changes to those values lead to Arrange(), which measures against the parent's rectangle, and a
 * changed rectangle makes the children arrange themselves in turn.
 */
#include "engine/scene/rect_transform.h"

#include "engine/serialization/codecs.h"

#include <utility>

namespace Engine {

void RectTransform::Fields(FieldList& fields) {
    Transform::Fields(fields);
    fields.Add("anchorMin", m_AnchorMin);
    fields.Add("anchorMax", m_AnchorMax);
    fields.Add("pivot", m_Pivot);
    fields.Add("anchoredPosition", m_AnchoredPosition);
    fields.Add("sizeDelta", m_SizeDelta);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_SizeDelta = max - min;
    // The inverse of OffsetMin(): with offsets 10 and -30 and a pivot of 0.5, the delta is -40 and
    // the position 10 - 20 = -10.
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    Arrange();
}

void RectTransform::Stretch() {
    m_AnchorMin = Vector2(0);
    m_AnchorMax = Vector2(1);
    SetOffsets({}, {});
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorSpan().Size());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = m_Rect.Min();
    const Vector2 max = m_Rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    // Solves Arrange()'s formula for the anchored position. The rectangle does not depend on it,
    // so Arrange() need not run.
    m_AnchoredPosition = Vector2(position) - AnchorSpan().At(m_Pivot);
    Transform::SetLocalPosition(position);
}

void RectTransform::Change(Vector2& property, Vector2 value) {
    if (std::exchange(property, value) != value)
        Arrange();
}

void RectTransform::Arrange() {
    const Rect span = AnchorSpan();
    Transform::SetLocalPosition({span.At(m_Pivot) + m_AnchoredPosition, LocalPosition().z});

    const Vector2 size = span.Size() + m_SizeDelta;
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // The children measure from this rectangle alone, so a mere move ends here; their matrices
    // went stale in SetLocalPosition().
    if (std::exchange(m_Rect, rect) != rect) {
        NotifyChildren();
        OnRectChanged.Raise();
    }
}

/// The rectangle between the anchors, in the parent's space; a point at the origin if the parent has no rectangle.
Rect RectTransform::AnchorSpan() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent().Get());
    const Rect area = parent ? parent->m_Rect : Rect{};
    return Rect::FromMinMax(area.At(m_AnchorMin), area.At(m_AnchorMax));
}

} // namespace Engine
