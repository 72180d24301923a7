/*
 * Carries out one action when an animator's event comes. RegisterAnimator remembers the animator
 * and hooks this object to the event; the handlers then check that the Target part is on, and for
 * timer events that the type matches, before ProcessAction changes the animator's own object or
 * passes a call on to other animators. RegisterAnimator has to come first, as the rest reads the
 * stored animator.
 */
#include "framework/animation/transform_animator/transform_action.h"

#include "engine/core/log.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/animation/transform_animator/transform_animator_ultimate.h"
#include "framework/core/extensions/object_extensions.h"

#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Framework::Animation::TransformAnimator {
namespace {

/// Switches the interface's pictures and texts, and the renderers of one kind.
template <class RendererKind>
void SwitchVisuals(const std::vector<Ref<Component>>& components, bool enable) {
    for (const Ref<Component>& each : components) {
        if (Is<Image>(*each) || Is<RawImage>(*each) || Is<Text>(*each) || Is<RendererKind>(*each))
            each->SetEnabled(enable);
    }
}

void CallEach(const std::vector<Ref<TransformAnimatorUltimate>>& animators, void (TransformAnimatorUltimate::*call)()) {
    for (const auto& animator : animators) {
        if (animator)
            (*animator.*call)();
    }
}

} // namespace

void TransformAction::Fields(FieldList& fields) {
    fields.Add("Event", Event);
    fields.Add("Target", Target);
    fields.Add("ActionType", ActionType);
    fields.Add("Position", Position);
    fields.Add("Rotation", Rotation);
    fields.Add("Scale", Scale);
    fields.Add("AnimatorToReset", AnimatorToReset);
    fields.Add("AnimatorsPlay", AnimatorsPlay);
    fields.Add("AnimatorsStop", AnimatorsStop);
    fields.Add("AnimatorsToReset", AnimatorsToReset);
    fields.Add("Active", Active);
}

void TransformAction::RegisterAnimator(const Ref<TransformAnimatorUltimate>& animator) {
    // ProcessActionIfPossible has two overloads; the typed pointers pick the one that each hook
    // needs.
    void (TransformAction::* const onEvent)() = &TransformAction::ProcessActionIfPossible;
    void (TransformAction::* const onTimerEvent)(TimerEvent) = &TransformAction::ProcessActionIfPossible;

    // Stored before hooking, since the handlers read it. The hooks get this object's address, so
    // it must stay in place for as long as they can be called.
    m_Animator = animator;
    // Events other than these two go through the timer events of the Target part and are sorted
    // out in CanProcessCall.
    if (Event == Events::Enable)
        animator->AddActionEnabled({this, onEvent});
    else if (Event == Events::OnPlay)
        animator->AddActionOnPlay({this, onEvent});
    else
        animator->AddActionAnimation(Target, {this, onTimerEvent});
}

void TransformAction::ProcessActionIfPossible() {
    if (IsSettingActivated())
        ProcessAction();
}

void TransformAction::ProcessActionIfPossible(TimerEvent type) {
    if (CanProcessCall(type))
        ProcessAction();
}

bool TransformAction::CanProcessCall(TimerEvent type) const {
    // A single loop's end matches nothing here: in a run of 3 loops, Start acts three times and
    // End once.
    const bool isMyEvent = (type == TimerEvent::FirstTimeDelayStart && Event == Events::StartDelayFirstTime) ||
                           (type == TimerEvent::ProgressStart && Event == Events::Start) ||
                           (type == TimerEvent::ProgressCompleted && Event == Events::End);
    return isMyEvent && IsSettingActivated();
}

bool TransformAction::IsSettingActivated() const {
    // Asked at each event, so a part switched off later silences the action without unhooking it.
    return m_Animator->IsPartOn(Target);
}

void TransformAction::ProcessAction() {
    // The exchange returns the old flag, so a call that comes while the action is running is
    // dropped. Without this, a Play that raises the very event it answers to would call itself
    // without end.
    if (std::exchange(m_IsProcessing, true))
        return;
    RunLogged("TransformAction", [this] { Apply(); });
    m_IsProcessing = false;
    LogInfo("ProcessAction: {}", EnumName(ActionType));
}

void TransformAction::Apply() const {
    Transform& transform = *m_Animator->GetTransform();
    switch (ActionType) {
    case ActionTypes::Position:
        // Position has no z, so the object goes to depth 0 within its parent.
        transform.SetLocalPosition({Position, 0});
        break;
    case ActionTypes::Rotation:
        transform.SetEulerAngles({0, 0, Rotation});
        break;
    case ActionTypes::Scale:
        transform.SetLocalScale({Scale, 0});
        break;
    case ActionTypes::Renderer:
        EnableRenderer(Active);
        break;
    case ActionTypes::RendererWithChildrens:
        EnableAllRenderers(Active);
        break;
    case ActionTypes::ResetTimer:
        // This one is a list, whereas AnimatorsToReset below is a single root that is searched
        // along with its children.
        CallEach(AnimatorToReset, &TransformAnimatorUltimate::ResetTimers);
        break;
    case ActionTypes::ResetAllTimersChildren:
        if (AnimatorsToReset)
            CallEach(ObjectExtensions::GetComponentsWithChildren<TransformAnimatorUltimate>(AnimatorsToReset, false),
                     &TransformAnimatorUltimate::ResetTimers);
        break;
    case ActionTypes::Play:
        CallEach(AnimatorsPlay, &TransformAnimatorUltimate::Play);
        break;
    case ActionTypes::Stop:
        CallEach(AnimatorsStop, &TransformAnimatorUltimate::Stop);
        break;
    }
}

void TransformAction::EnableRenderer(bool enable) const {
    SwitchVisuals<SpriteRenderer>(m_Animator->GetComponents<Component>(), enable);
}

void TransformAction::EnableAllRenderers(bool enable) const {
    // Asks for Renderer where EnableRenderer asks for SpriteRenderer, and takes in the children as
    // well.
    SwitchVisuals<Renderer>(ObjectExtensions::GetComponentsWithChildren<Component>(m_Animator->GetGameObject(), true),
                            enable);
}

} // namespace Orvalis::Framework::Animation::TransformAnimator
