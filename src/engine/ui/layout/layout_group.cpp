/*
 * Places the children of a group in a line or a grid. `CalculateLayoutInputHorizontal` must run
 * first: the list it gathers serves the preferred sizes and the arranging of both axes, the
 * vertical one included. Each group then works out a position and size per child, one axis at a
 * time, and hands them to `SetChildAlongAxis`.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <algorithm>

namespace Engine {

void LayoutGroup::Fields(FieldList& fields) {
    fields.Add("padding", m_Padding);
    fields.Add("alignment", m_Alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_LayoutChildren.clear();
    for (const auto& child : GetTransform()->ChildObjects()) {
        const Ref<LayoutElement> settings = child->GetComponent<LayoutElement>();
        // Inactive children, those with a plain transform and those that ignore the layout take up
        // no room and are not moved.
        if (child->IsActiveSelf() && child->GetRectTransform() && !(settings && settings->IgnoreLayout()))
            m_LayoutChildren.push_back(child->GetRectTransform());
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, LayoutAxis axis, float position, float size) {
    const Vector2 topLeft(0, 1);
    // Read before the anchors change, so that the other axis keeps its present size.
    Vector2 sizes = child.Size();
    Along(sizes, axis) = size;
    child.SetAnchorMin(topLeft);
    child.SetAnchorMax(topLeft);
    child.SetSizeDelta(sizes);

    Vector2 place = child.AnchoredPosition();
    // The anchored position is that of the pivot, and y points up while `position` runs down. At
    // position 10 with size 100 and a centred pivot, x becomes 60 and y becomes -60.
    if (axis == LayoutAxis::Horizontal)
        place.x = position + size * child.Pivot().x;
    else
        place.y = -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(place);
}

float LayoutGroup::Padding(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? m_Padding.x + m_Padding.z : m_Padding.y + m_Padding.w;
}

float LayoutGroup::InnerSize(LayoutAxis axis) const {
    return Along(GetRectTransform().Size(), axis) - Padding(axis);
}

float LayoutGroup::StartOffset(LayoutAxis axis, float size) const {
    // Alignment counts from the bottom but vertical offsets from the top, hence the reversed
    // share. With 200 inside, a size of 80 and alignment 0.5, the offset is the padding plus 60.
    // Content that is too large gives a negative spare and sticks out by the same shares.
    const float spare = InnerSize(axis) - size;
    return axis == LayoutAxis::Horizontal ? m_Padding.x + spare * m_Alignment.x
                                          : m_Padding.w + spare * (1 - m_Alignment.y);
}

void LinearLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Add("spacing", m_Spacing);
    fields.Add("childWidth", m_ChildWidth);
    fields.Add("childHeight", m_ChildHeight);
}

float LinearLayoutGroup::PreferredSize(LayoutAxis axis) const {
    float sum = Gaps();
    float largest = 0;
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        // A child that fills has no fixed size and counts with its preferred one.
        const std::optional<float> fixed = FixedSize(*child, axis);
        const float size = fixed ? *fixed : Layout::PreferredSize(*child, axis);
        sum += size;
        largest = std::max(largest, size);
    }
    // Widths of 50 and 70 with spacing 10 and padding of 5 on each side need 140 in a row, but 80
    // in a column.
    return Padding(axis) + (axis == m_Direction ? sum : largest);
}

std::optional<float> LinearLayoutGroup::FixedSize(const RectTransform& child, LayoutAxis axis) const {
    const ChildSize rule = axis == LayoutAxis::Horizontal ? m_ChildWidth : m_ChildHeight;
    // This already puts a LayoutElement's size first.
    if (rule == ChildSize::Preferred)
        return Layout::PreferredSize(child, axis);
    const std::optional<float> fixed = Layout::FixedSize(child, axis);
    // A LayoutElement overrides both remaining rules; without one, a filling child yields nothing
    // and any other its present size.
    return fixed || rule == ChildSize::Fill ? fixed : Along(child.Size(), axis);
}

float LinearLayoutGroup::Gaps() const {
    // The count is unsigned, so subtracting 1 from an empty list would wrap around.
    return LayoutChildren().empty() ? 0 : m_Spacing * static_cast<float>(LayoutChildren().size() - 1);
}

void LinearLayoutGroup::Arrange(LayoutAxis axis) {
    if (axis == m_Direction) {
        ArrangeAlongLine();
        return;
    }
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        // Across the line the children do not share room: each is sized and aligned on its own.
        const float size = FixedSize(*child, axis).value_or(InnerSize(axis));
        SetChildAlongAxis(*child, axis, StartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::ArrangeAlongLine() {
    std::vector<std::optional<float>> sizes;
    float taken = Gaps();
    float fillers = 0;
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        sizes.push_back(FixedSize(*child, m_Direction));
        taken += sizes.back().value_or(0);
        fillers += sizes.back() ? 0 : 1;
    }
    // With 300 inside, spacing 10 and one child of 100 beside two that fill, 120 is taken and each
    // filler gets 90. If the fixed sizes already exceed the room, fillers get 0.
    const float share = fillers > 0 ? std::max(InnerSize(m_Direction) - taken, 0.0f) / fillers : 0;

    // Fillers that receive a share use up all the spare room, so alignment then has no effect.
    float position = StartOffset(m_Direction, taken + share * fillers);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const float size = sizes[i].value_or(share);
        SetChildAlongAxis(*LayoutChildren()[i], m_Direction, position, size);
        position += size + m_Spacing;
    }
}

void GridLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Add("cellSize", m_CellSize);
    fields.Add("spacing", m_Spacing);
    fields.Add("columns", m_Columns);
}

int GridLayoutGroup::Columns() const {
    // The last column needs no spacing after it, so one spacing is added to the room: 320 inside
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((InnerSize(LayoutAxis::Horizontal) + m_Spacing.x) / (m_CellSize.x + m_Spacing.x));
    // No more columns than children, so that the count of rows is formed without overflow.
    const int children = static_cast<int>(LayoutChildren().size());
    // At least 1 even without children, because the callers divide by it.
    return std::clamp(m_Columns.value_or(fitting), 1, std::max(children, 1));
}

Vector2 GridLayoutGroup::GridSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    // The rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3.
    const Vector2 cells(std::min(count, Columns()), (count + Columns() - 1) / Columns());
    // Takes off the spacing after the last cell; for an empty grid that would fall below zero,
    // hence the limit.
    return glm::max(cells * (m_CellSize + m_Spacing) - m_Spacing, Vector2(0));
}

void GridLayoutGroup::Arrange(LayoutAxis axis) {
    const int columns = Columns();
    const float start = StartOffset(axis, Along(GridSize(), axis));
    for (int index = 0; const Ref<RectTransform>& child : LayoutChildren()) {
        // Fills row by row from the top left: in 3 columns, index 4 lands in column 1 of row 1.
        const Vector2 offset = Vector2(index % columns, index / columns) * (m_CellSize + m_Spacing);
        SetChildAlongAxis(*child, axis, start + Along(offset, axis), Along(m_CellSize, axis));
        ++index;
    }
}

} // namespace Engine
