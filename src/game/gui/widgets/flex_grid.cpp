/*
 * Places the children row by row in a square grid sized from their count, handling both axes in
 * the horizontal pass.
 */
#include "game/gui/widgets/flex_grid.h"

#include "engine/serialization/codecs.h"

#include <cmath>

using namespace Engine;

namespace UITools {

void FlexGrid::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Add("Rows", Rows);
    fields.Add("Columns", Columns);
    fields.Add("CellSize", CellSize);
    fields.Add("Spacing", Spacing);
}

void FlexGrid::SetupChildItems() {
    // The root is rounded up, so 4 children give 2 by 2 and 5 give 3 by 3. Without children it is
    // 0, and returning avoids a division by it.
    Rows = Columns = CeilToInt(std::sqrt(GetTransform()->ChildCount()));
    if (Columns == 0)
        return;
    CellSize = (GetRectTransform().Size() - 2.0f * Spacing) / Vector2(Columns, Rows);

    for (int index = 0; const Ref<RectTransform>& child : LayoutChildren()) {
        // With 3 columns, index 5 lands in column 2 of row 1.
        const Vector2 position = Vector2(index % Columns, index / Columns) * (CellSize + Spacing);
        SetChildAlongAxis(*child, LayoutAxis::Horizontal, position.x, CellSize.x);
        SetChildAlongAxis(*child, LayoutAxis::Vertical, position.y, CellSize.y);
        ++index;
    }
}

} // namespace UITools
