#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Gives its object the preferred size of the text or layout group beside it, along "horizontal" and "vertical".
class ContentSizeFitter : public LayoutController {
public:
    void Fields(FieldList& fields) override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void Fit(LayoutAxis axis);

    bool m_Horizontal = false;
    bool m_Vertical = false;
};

} // namespace Engine
