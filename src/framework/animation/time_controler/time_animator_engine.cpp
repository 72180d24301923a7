/*
 * Ties one time controller to the life of a component: enabling it starts the controller and shows
 * 0, each update shows the new value, and disabling it shows 0 switched off.
 */
#include "framework/animation/time_controler/time_animator_engine.h"

#include "engine/serialization/codecs.h"
#include "framework/core/extensions/object_extensions.h"

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Framework::Animation::TimeControler {

void TimeAnimatorEngine::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("GlobalTimeSettings", GlobalTimeSettings);
    fields.Add("Optimalization", Optimalization);
}

void TimeAnimatorEngine::ResetTimers() {
    if (!IsActiveAndEnabled())
        return;
    // For a Once mode that has already begun, this leaves the timing as it is. The reset after it
    // starts over in any mode, and without a random start.
    OnEnable();
    ResetAnimation();
}

void TimeAnimatorEngine::ResetAllTimers() {
    for (const auto& animator : ObjectExtensions::GetComponentsInHierarchy<IResetTimers>(GetGameObject(), false))
        animator->ResetTimers();
}

void TimeAnimatorEngine::OnEnable() {
    GlobalTimeSettings.ProcessPlay();
    UpdateProgress(0, false);
    UpdateInEditorCore::OnEnable();
}

void TimeAnimatorEngine::OnUpdate() {
    // A statement of its own, because the call writes the m_ProgressValue that the next line
    // reads.
    const bool turnOff = UpdateAdvancedTiming();
    UpdateProgress(m_ProgressValue, turnOff);
}

void TimeAnimatorEngine::OnDisable() {
    UpdateProgress(0, true);
    UpdateInEditorCore::OnDisable();
}

bool TimeAnimatorEngine::UpdateAdvancedTiming() {
    m_ProgressValue = GlobalTimeSettings.Update(GetDeltaTime());
    return Optimalization && (GlobalTimeSettings.IsCompleted() || !GlobalTimeSettings.IsLoopingProgressing());
}

} // namespace Orvalis::Framework::Animation::TimeControler
