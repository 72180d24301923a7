#pragma once

#include "framework/animation/time_controler/time_controler.h"
#include "framework/core/components/update_in_editor_core.h"

namespace Orvalis::Framework::Animation::TimeControler {

class IResetTimers {
public:
    virtual ~IResetTimers() = default;

    virtual void ResetTimers() = 0;
    virtual bool isActiveAndEnabled() const = 0;
};

/// The base of components that show the value of one time controller, which plays while they are enabled.
class TimeAnimatorEngine : public Core::UpdateInEditorCore, public IResetTimers {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Starts over from the very beginning; does nothing unless the component is active and enabled.
    void ResetTimers() override;
    bool isActiveAndEnabled() const final { return IsActiveAndEnabled(); }
    void ResetAnimation() { GlobalTimeSettings.Reset(false, false); }
    /// ResetTimers on every active animator below this object's topmost ancestor.
    void ResetAllTimers();

    TimeControler GlobalTimeSettings;
    /// Switches the effect off while the timing waits in a delay, and once it has completed.
    bool Optimalization = true;

protected:
    /// Shows the value. With `turnOff` the effect is to be shown switched off.
    virtual void UpdateProgress(float /*progressValue*/, bool /*turnOff*/) {}

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Advances the controller into m_ProgressValue, and returns whether to turn the effect off.
    bool UpdateAdvancedTiming();

    float m_ProgressValue = 0;
};

} // namespace Orvalis::Framework::Animation::TimeControler
