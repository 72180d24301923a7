#pragma once

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/scene/transform.h"

#include <array>

namespace Engine {

/// The transform of an interface object: a rectangle that follows its parent's.
///
/// The anchors are shares of the parent's rectangle. The size is the span of the anchors plus the size delta; the
/// pivot, a share of the own rectangle, lies at the anchored position from its share of that span. All of it is always
/// up to date: a change reaches the descendants at once.
class RectTransform final : public Transform {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override { Arrange(); }

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 anchor) { Change(m_AnchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(m_AnchorMax, anchor); }
    void SetPivot(Vector2 pivot) { Change(m_Pivot, pivot); }
    void SetAnchoredPosition(Vector2 position) { Change(m_AnchoredPosition, position); }
    void SetSizeDelta(Vector2 delta) { Change(m_SizeDelta, delta); }

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (1.0f - m_Pivot); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Fills the parent's rectangle.
    void Stretch();

    /// In its own space, whose origin is the pivot.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Size() const { return m_Rect.Size(); }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vector2 size);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Moves the anchored position along.
    void SetLocalPosition(const Vector3& position) override;

    /// Raised after GetRect() has changed.
    Event<> OnRectChanged;

private:
    void OnParentChanged() override { Arrange(); }

    void Change(Vector2& property, Vector2 value);
    void Arrange();
    Rect AnchorSpan() const;

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100};
    Rect m_Rect{-50, -50, 100, 100};
};

/// The rectangle of a component's object. Throws if that has a plain transform.
inline RectTransform& RectTransformOf(const Component& component) {
    return *component.GetTransform().As<RectTransform>();
}

} // namespace Engine
