#pragma once

#include "engine/ui/layout/layout.h"

#include <vector>

namespace Engine {

/// Arranges its active children. "padding" is left, bottom, right, top; "alignment" places the children within the
/// spare room, from [0, 0], bottom left, to [1, 1].
class LayoutGroup : public LayoutController {
public:
    void Fields(FieldList& fields) override;

    /// Gathers the layout children.
    void CalculateLayoutInputHorizontal() override;

protected:
    const std::vector<Ref<RectTransform>>& LayoutChildren() const { return m_LayoutChildren; }

    /// `position` is measured from the group's left or top edge.
    static void SetChildAlongAxis(RectTransform& child, LayoutAxis axis, float position, float size);

    float Padding(LayoutAxis axis) const;
    float InnerSize(LayoutAxis axis) const;
    /// The position of something of that size, padded and aligned.
    float StartOffset(LayoutAxis axis, float size) const;

private:
    Vector4 m_Padding;
    Vector2 m_Alignment{0.5f};
    std::vector<Ref<RectTransform>> m_LayoutChildren;
};

enum class ChildSize {
    Own,       ///< As it is.
    Preferred, ///< As its content would like.
    Fill       ///< Across the line all the room; along it, an equal share of what the fixed sizes leave.
};

/// A line of children, "spacing" apart, sized by "childWidth" and "childHeight" unless a LayoutElement fixes the size.
class LinearLayoutGroup : public LayoutGroup, public ILayoutContent {
public:
    void Fields(FieldList& fields) override;

    float PreferredSize(LayoutAxis axis) const override;
    void SetLayoutHorizontal() override { Arrange(LayoutAxis::Horizontal); }
    void SetLayoutVertical() override { Arrange(LayoutAxis::Vertical); }

protected:
    explicit LinearLayoutGroup(LayoutAxis direction) : m_Direction(direction) {}

private:
    /// Nothing for a child that fills.
    std::optional<float> FixedSize(const RectTransform& child, LayoutAxis axis) const;
    float Gaps() const;
    void Arrange(LayoutAxis axis);
    void ArrangeAlongLine();

    LayoutAxis m_Direction;
    float m_Spacing = 0;
    ChildSize m_ChildWidth = ChildSize::Own;
    ChildSize m_ChildHeight = ChildSize::Own;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Vertical) {}
};

/// Rows of cells of "cellSize", "spacing" apart, with as many "columns" as given or else as fit.
class GridLayoutGroup final : public LayoutGroup, public ILayoutContent {
public:
    void Fields(FieldList& fields) override;

    float PreferredSize(LayoutAxis axis) const override { return Padding(axis) + Along(GridSize(), axis); }
    void SetLayoutHorizontal() override { Arrange(LayoutAxis::Horizontal); }
    void SetLayoutVertical() override { Arrange(LayoutAxis::Vertical); }

private:
    int Columns() const;
    Vector2 GridSize() const;
    void Arrange(LayoutAxis axis);

    Vector2 m_CellSize{100};
    Vector2 m_Spacing;
    std::optional<int> m_Columns;
};

} // namespace Engine
