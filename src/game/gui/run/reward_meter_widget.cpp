/*
 * Steps a highlight along the fields on a timer and turns round at both ends. One index selects
 * both the lit field and its multiplier, so the two lists must stay parallel, which is checked
 * after loading. A pause freezes the timer, and with it the multiplier that callers read.
 */
#include "game/gui/run/reward_meter_widget.h"

#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/serialization/codecs.h"
#include "game/gui/run/reward_meter_area.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>

using namespace Engine;

namespace Gui::Widgets {

void RewardMeterWidget::Fields(FieldList& fields) {
    fields.Add("m_Fields", m_Fields);
    fields.Add("m_MultiplierValues", m_MultiplierValues);
    fields.Add("m_StayDuration", m_StayDuration);
    fields.Add("m_MoveDuration", m_MoveDuration);
}

void RewardMeterWidget::OnAfterDeserialize() {
    if (m_Fields.size() < 2 || m_Fields.size() != m_MultiplierValues.size())
        throw std::invalid_argument("a reward meter needs at least two fields, and one multiplier for each");
    // The claim button rounds up and the payout rounds down; only whole multipliers make the two agree.
    if (!std::ranges::all_of(m_MultiplierValues, [](float value) { return value == std::trunc(value); }))
        throw std::invalid_argument("a reward meter's multipliers must be whole numbers");
}

// The direction changes only at the ends: three fields give 0, 1, 2, 1, 0. A single field would
// send the index to -1, hence the minimum of two.
void RewardMeterWidget::SetNextIndex() {
    if (m_CurrentField + 1 >= std::ssize(m_Fields))
        m_GoLeft = true;
    else if (m_CurrentField == 0)
        m_GoLeft = false;
    m_CurrentField += m_GoLeft ? -1 : 1;
}

Task<> RewardMeterWidget::OnSetupBeforeShow() {
    m_Paused = false;
    for (std::size_t i = 0; i < m_Fields.size(); ++i) {
        m_Fields[i]->SetIndicator(false);
        m_Fields[i]->Value()->SetText(Format("x{0}", m_MultiplierValues[i]));
    }
    return ScreenWidget::OnSetupBeforeShow();
}

void RewardMeterWidget::Update() {
    if (!m_Paused)
        m_Timer += Time::Delta();
    // With a stay of 0.5 s and a move of 0.25 s, a step comes every 1 s.
    if (m_Timer < m_StayDuration + 2 * m_MoveDuration)
        return;
    m_Timer = 0;
    // The old field fades out while the new one fades in, so the index must change between the two
    // calls.
    m_Fields[m_CurrentField]->SetIndicator(false, m_MoveDuration);
    SetNextIndex();
    m_Fields[m_CurrentField]->SetIndicator(true, m_MoveDuration);
}

} // namespace Gui::Widgets
