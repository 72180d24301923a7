#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/namespaces.h"
#include "framework/screens/text_helper.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvalis::Gui::Widgets {

/// One field of the reward meter: a label, and a highlight that shows while the field is the current one.
class RewardMeterArea final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    const Engine::Ref<Framework::Screens::TextHelper>& Value() const { return m_Value; }
    void SetIndicator(bool show);
    void SetIndicator(bool show, float duration);
    /// Completes the latest fade.
    void KillTween() { m_Tween.Complete(); }

private:
    Engine::Ref<Engine::CanvasGroup> m_Indicator;
    Engine::Ref<Framework::Screens::TextHelper> m_Value;
    Engine::Tween m_Tween;
};

} // namespace Orvalis::Gui::Widgets
