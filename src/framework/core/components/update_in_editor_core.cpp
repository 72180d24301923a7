#include "framework/core/components/update_in_editor_core.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"
#include "framework/core/components/fast_update.h"

using namespace Engine;

namespace Orvalis::Framework::Core {

namespace {

void AddToChain(UpdateExecutionOrder chain, const Action& action) {
    if (chain == UpdateExecutionOrder::OnBeforeUpdate)
        FastUpdate::AddOnBeforeUpdate(action);
    else if (chain == UpdateExecutionOrder::OnUpdate)
        FastUpdate::AddOnUpdate(action);
    else
        FastUpdate::AddOnAfterUpdate(action);
}

} // namespace

void UpdateInEditorCore::Fields(FieldList& fields) {
    fields.Add("UseUnscaledTime", UseUnscaledTime);
}

void UpdateInEditorCore::OnEnable() {
    Unregister();
    if (RegisterOnBeforeUpdate())
        FastUpdate::AddOnBeforeUpdate({this, &UpdateInEditorCore::OnBeforeUpdate});
    if (RegisterOnUpdate())
        AddToChain(OnUpdateExecutionOrder(), {this, &UpdateInEditorCore::OnUpdate});
    if (RegisterOnAfterUpdate())
        FastUpdate::AddOnAfterUpdate({this, &UpdateInEditorCore::OnAfterUpdate});
}

void UpdateInEditorCore::Unregister() {
    FastUpdate::RemoveOnBeforeUpdate({this, &UpdateInEditorCore::OnBeforeUpdate});
    FastUpdate::RemoveOnAfterUpdate({this, &UpdateInEditorCore::OnAfterUpdate});

    const Action update{this, &UpdateInEditorCore::OnUpdate};
    FastUpdate::RemoveOnUpdate(update);
    FastUpdate::RemoveOnBeforeUpdate(update);
    FastUpdate::RemoveOnAfterUpdate(update);
}

float UpdateInEditorCore::GetTime() const {
    return static_cast<float>(Time::Now());
}

float UpdateInEditorCore::GetDeltaTime() const {
    return UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

} // namespace Orvalis::Framework::Core
