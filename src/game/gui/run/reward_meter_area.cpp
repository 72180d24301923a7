/*
 * Sets the highlight of one meter field, either at once or as a fade whose tween is kept so that
 * it can be completed early.
 */
#include "game/gui/run/reward_meter_area.h"

#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

using namespace Engine;

namespace Orvalis::Gui::Widgets {

void RewardMeterArea::Fields(FieldList& fields) {
    fields.Add("m_Indicator", m_Indicator);
    fields.Add("m_Value", m_Value);
}

void RewardMeterArea::SetIndicator(bool show) {
    m_Indicator->SetAlpha(show ? 1 : 0);
}

void RewardMeterArea::SetIndicator(bool show, float duration) {
    // The ease starts slowly, so most of the change falls near the end of the duration.
    m_Tween = Tweens::Property(m_Indicator, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, show ? 1 : 0, duration)
                  .SetEase(Ease::InExpo);
}

} // namespace Orvalis::Gui::Widgets
