#pragma once

#include "engine/ui/ui_state.h"

namespace Engine {

/// Fades an object with its descendants. However transparent, they catch the pointer while `blocksRaycasts` is on.
class CanvasGroup final : public UiModifier {
public:
    void Fields(FieldList& fields) override;
    void Modify(UiState& state) const override;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

private:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine
