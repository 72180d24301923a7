#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Moves its child "content" within its own rectangle, by drag and by wheel, along the axes "horizontal" and
/// "vertical". The content coasts after a fling and springs back from beyond its ends. Content that fits rests at the
/// top left. The object also needs a RectMask, and a graphic that catches the pointer between the items.
class ScrollView final : public Component, public IPointerHandler, public IDragHandler, public IWheelHandler {
public:
    void Fields(FieldList& fields) override;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Moves the content by the least that shows the whole of an element of it, as far as the content reaches. Of an
    /// element larger than the view it shows the top left.
    void Reveal(const RectTransform& element);

    void OnPointerDown(const PointerEvent&) override { m_Velocity = Vector2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void MeasureVelocity();
    void Coast();

    /// The anchored positions of the content that leave no gap.
    Rect Range() const;
    Vector2 Confine(Vector2 position) const;
    Vector2 ToLocal(Vector2 screenPoint) const;
    Vector2 KeepFixedAxes(Vector2 position) const;
    void MoveContent(Vector2 position) { m_Content->SetAnchoredPosition(KeepFixedAxes(position)); }

    Ref<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;

    bool m_Dragging = false;
    Vector2 m_Grip; ///< The content's position less the pointer's, while dragging.
    Vector2 m_LastPosition;
    Vector2 m_Velocity;
};

} // namespace Engine
