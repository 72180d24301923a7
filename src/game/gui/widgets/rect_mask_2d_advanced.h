#pragma once

#include "engine/scene/component.h"

namespace Gui::Widgets {

/// Sets the padding of the RectMask beside it in fractions of their rectangle.
class RectMask2DAdvanced final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetPadding(float top, float bottom, float right, float left);
    void RecalculatePadding();

protected:
    void OnEnable() override { RecalculatePadding(); }

private:
    float m_Top = 0;
    float m_Bottom = 0;
    float m_Right = 0;
    float m_Left = 0;
    /// Added to the size before the fractions apply.
    float m_WidthAlternation = 0;
    float m_HeightAlternation = 0;
};

} // namespace Gui::Widgets
