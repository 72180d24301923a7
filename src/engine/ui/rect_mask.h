#pragma once

#include "engine/ui/ui_state.h"

namespace Engine {

/// Clips the drawing and the hits of an object and its descendants to its rectangle, less the padding.
class RectMask final : public UiModifier {
public:
    void Fields(FieldList& fields) override;
    void Modify(UiState& state) const override;

    /// Left, bottom, right, top.
    const Vector4& Padding() const { return m_Padding; }
    void SetPadding(const Vector4& padding) { m_Padding = padding; }

private:
    Vector4 m_Padding;
};

} // namespace Engine
