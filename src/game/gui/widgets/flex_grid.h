#pragma once

#include "engine/ui/layout/layout_group.h"

namespace UITools {

/// Fills its rectangle with the smallest square grid that has a cell for every child, active or not. It has no padding.
class FlexGrid final : public Engine::LayoutGroup {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetLayoutHorizontal() override { SetupChildItems(); }
    void SetLayoutVertical() override {}

    /// Worked out anew by every layout pass.
    int Rows = 0;
    int Columns = 0;
    Engine::Vector2 CellSize{0};

    Engine::Vector2 Spacing{0};

private:
    void SetupChildItems();
};

} // namespace UITools
