/*
 * Plays one clip at a time by building a fresh ClipAnimation for it. PlayAnimation removes the old
 * component and only parks the clip; Update then creates the new component, puts the start and end
 * markers on the clip and plays it. The markers come back through ReceiveAnimationEvent, where
 * m_Stop and m_DestoryLast decide whether the component is removed. Disabling saves the progress
 * and enabling restores it, before the automatic choice of clip and the start time are applied.
 */
#include "framework/animation/animation_basic.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/animation/animation_random.h"
#include "framework/animation/clip_markers.h"

#include <iterator>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Animation {
namespace {

// True only on the first call for a flag, which it uses up. It therefore stands behind the mode
// test in each condition, so that another mode does not spend it.
bool FirstUse(bool& used) {
    return !std::exchange(used, true);
}

} // namespace

void AnimationBasic::Fields(FieldList& fields) {
    fields.Add("Animations", Animations);
    fields.Add("OnComepleteAnimationDefault", OnComepleteAnimationDefault);
    fields.Add("_WrapMode", _WrapMode);
    fields.Add("_AutoPlayIntex", _AutoPlayIntex);
    fields.Add("StartIndex", StartIndex);
    fields.Add("_StartTimeMode", _StartTimeMode);
}

void AnimationBasic::PlayAnimation(const Ref<AnimationClip>& clip, bool forcePlay) {
    // Cancels the removal that EndAnimation may have planned for the next start marker; it would
    // otherwise take away a clip that has just been asked for again.
    m_DestoryLast = false;
    if (!m_Animation)
        m_Animation = GetComponent<ClipAnimation>();

    const Ref<ClipState> present = State();
    if (present && present->Name() == clip->Name() && !forcePlay) {
        SetStartTime();
        return;
    }
    RemoveAnimation();
    m_SetStartTimeDelayed = true;
    // Only one clip can wait, so a second request before the next update replaces the first.
    m_setDelayAnimationClip = clip;
}

void AnimationBasic::PlayOnIndex(int index, bool forcePlay) {
    if (index >= 0 && index < std::ssize(Animations))
        PlayAnimation(Animations[index], forcePlay);
}

void AnimationBasic::PlayOnIndexByType() {
    using enum AutoPlayIndex;
    // Neither branch forces, so choosing the clip that is already present keeps its component and
    // only applies the start time again.
    if (_AutoPlayIntex == Random || (_AutoPlayIntex == RandomOnce && FirstUse(m_OnceRandomIndex)))
        PlayOnIndex(AnimationRandom().Range(0, static_cast<int>(Animations.size())), false);
    else if (_AutoPlayIntex == Index || (_AutoPlayIntex == IndexOnce && FirstUse(m_OnceIndex)))
        PlayOnIndex();
}

void AnimationBasic::StopCurrentAnimation() {
    const Ref<ClipState> state = State();
    if (!state)
        return;
    // The clip is moved, not halted. At time 0 StartAnimation finds m_Stop set, at the full length
    // EndAnimation does, and either removes the component in any wrap mode.
    state->SetTime(OnComepleteAnimationDefault ? 0 : state->Length());
    m_lastNormalizeTime = 0;
    m_DestoryLast = false;
    m_Stop = true;
}

void AnimationBasic::PauseCurrentAnimation() {
    if (const Ref<ClipState> state = State()) {
        state->SetSpeed(0);
        m_lastNormalizeTime = state->NormalizedTime();
    }
}

void AnimationBasic::ContinueCurrentAnimation() {
    if (const Ref<ClipState> state = State()) {
        // The speed is set to 1, not to what it was before the pause.
        state->SetSpeed(1);
        state->SetNormalizedTime(m_lastNormalizeTime);
        m_Animation->Play();
    }
}

void AnimationBasic::SetStartTime() {
    using enum StartTime;
    const Ref<ClipState> state = State();
    if (!state)
        return;
    // A Once mode that is used up matches no branch and leaves the time alone, because its value
    // still has a name. A value outside the enum has none and removes the component.
    if (_StartTimeMode == Random || (_StartTimeMode == RandomOnce && FirstUse(m_OnceRandomOnce)))
        state->SetNormalizedTime(AnimationRandom().Value());
    else if (_StartTimeMode == FromStart || (_StartTimeMode == FromStartOnce && FirstUse(m_OnceFromStart)))
        state->SetTime(0);
    else if (EnumName(_StartTimeMode).empty())
        RemoveAnimation();
}

void AnimationBasic::ResetOnceSetttings() {
    m_OnceIndex = m_OnceRandomIndex = m_OnceFromStart = m_OnceRandomOnce = false;
}

// Unlike Update, this keeps a component that is already there, adds no markers and lets the
// component start by itself.
void AnimationBasic::DebugAnimation() {
    m_Animation = GetComponent<ClipAnimation>();
    if (!m_Animation)
        m_Animation = GetGameObject()->AddComponent<ClipAnimation>();
    for (const Ref<AnimationClip>& clip : Animations) {
        clip->SetWrapMode(_WrapMode);
        m_Animation->AddClip(clip);
    }
    if (!Animations.empty())
        m_Animation->SetClip(Animations.front());
    m_Animation->SetPlayAutomatically(true);
}

void AnimationBasic::StartAnimation() {
    // No completion is raised here: after a rewind, EndAnimation has already done so.
    if (m_Stop || (m_DestoryLast && HasDefaultWrapMode()))
        RemoveAnimation();
}

void AnimationBasic::EndAnimation() {
    if (!HasDefaultWrapMode() && !m_Stop)
        return;
    // PlayFrom needs a state, hence the check. The rewind to 0 shows the first frame, and the
    // start marker met there removes the component.
    if (OnComepleteAnimationDefault && !m_Stop && State()) {
        PlayFrom(0);
        m_DestoryLast = true;
    } else {
        RemoveAnimation();
    }
    // Raised last, so that a listener can ask for the same clip again. After a removal it counts
    // as new; after a rewind PlayAnimation cancels the planned removal. Raised earlier, the
    // request would be undone by the lines above.
    SIGNAL_ANIMATION_COMPLETED.Raise(this);
}

void AnimationBasic::ReceiveAnimationEvent(const AnimationEvent& event) {
    if (event.Name == kStartAnimationEvent)
        StartAnimation();
    else if (event.Name == kEndAnimationEvent)
        EndAnimation();
}

void AnimationBasic::OnEnable() {
    ContinueCurrentAnimation();
    PlayOnIndexByType();
    // Without a component there is no state to move yet, so the start time is left to Update.
    if (m_Animation)
        SetStartTime();
    else
        m_SetStartTimeDelayed = true;
}

void AnimationBasic::Update() {
    // The clip waits for as long as the object has any ClipAnimation, including one that was not
    // made here.
    if (!m_setDelayAnimationClip || GetComponent<ClipAnimation>())
        return;
    // Taken out at once; if it stayed, the clip would start anew as soon as its component was
    // removed.
    const Ref<AnimationClip> clip = std::exchange(m_setDelayAnimationClip, nullptr);
    clip->SetEvents(ClipMarkers(*clip));
    clip->SetWrapMode(_WrapMode);

    m_Animation = GetGameObject()->AddComponent<ClipAnimation>();
    m_Animation->SetClip(clip);
    m_Animation->AddClip(clip);
    m_Animation->SetPlayAutomatically(false);
    if (std::exchange(m_SetStartTimeDelayed, false))
        SetStartTime();
    // SetStartTime may just have removed the component.
    if (m_Animation)
        m_Animation->Play();
}

void AnimationBasic::OnDestroy() {
    Destroy(GetComponent<ClipAnimation>());
    m_setDelayAnimationClip = nullptr;
    m_DestoryLast = m_Stop = false;
}

Ref<ClipState> AnimationBasic::State() const {
    return m_Animation && m_Animation->Clip() ? m_Animation->State(m_Animation->Clip()->Name()) : nullptr;
}

void AnimationBasic::PlayFrom(float time) {
    m_Animation->Stop();
    State()->SetTime(time);
    m_Animation->Play();
}

void AnimationBasic::RemoveAnimation() {
    // What was planned for this clip must not hit the next one.
    m_DestoryLast = m_Stop = false;
    // Removed at once, since Update builds no new component while GetComponent still finds the old
    // one.
    DestroyImmediate(m_Animation);
}

} // namespace Orvalis::Framework::Animation
