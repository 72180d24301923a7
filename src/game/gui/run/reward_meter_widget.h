#pragma once

#include "framework/screens/screen_widget.h"

#include <vector>

namespace Orvalis::Gui::Widgets {
class RewardMeterArea;
}

namespace Gui::Widgets {

/// A row of multipliers, over which a highlight steps back and forth. It goes on from where the last show left it.
class RewardMeterWidget final : public Framework::Screens::ScreenWidget {
public:
    void Fields(Engine::FieldList& fields) override;
    /// Throws unless there are at least two fields, and one whole multiplier for each.
    void OnAfterDeserialize() override;

    /// That of the current field.
    float Multiplicator() const { return m_MultiplierValues[m_CurrentField]; }
    void SetPause(bool pause) { m_Paused = pause; }
    void SetNextIndex();

private:
    Engine::Task<> OnSetupBeforeShow() override;
    void Update() override;

    std::vector<Engine::Ref<Orvalis::Gui::Widgets::RewardMeterArea>> m_Fields;
    std::vector<float> m_MultiplierValues;
    /// A step takes one stay and two moves; a highlight fades within one move.
    float m_StayDuration = 0;
    float m_MoveDuration = 0;

    float m_Timer = 0;
    int m_CurrentField = 0;
    bool m_GoLeft = false;
    bool m_Paused = false;
};

} // namespace Gui::Widgets
