/*
 * Multiplies a group's alpha into the inherited state and can withhold the pointer, so nested
 * groups compound: 0.5 within 0.5 draws at 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/serialization/codecs.h"

namespace Engine {

void CanvasGroup::Fields(FieldList& fields) {
    fields.Add("alpha", m_Alpha);
    fields.Add("blocksRaycasts", m_BlocksRaycasts);
}

void CanvasGroup::Modify(UiState& state) const {
    if (!IsEnabled())
        return;
    state.Alpha *= m_Alpha;
    state.ReceivesPointer = state.ReceivesPointer && m_BlocksRaycasts;
}

} // namespace Engine
