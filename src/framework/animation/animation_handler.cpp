/*
 * Plays clips on a ClipAnimation that stays on the object, and offers coroutines that end when it
 * stops playing. Before a clip is added or played, SetAnimationEvents gives it an event list,
 * which is built once and kept by clip name.
 */
#include "framework/animation/animation_handler.h"

#include "engine/serialization/codecs.h"
#include "framework/animation/clip_markers.h"

using namespace Engine;

namespace Orvalis::Framework::Animation {

void AnimationHandler::Fields(FieldList& fields) {
    fields.Add("_WrapMode", _WrapMode);
}

void AnimationHandler::Awake() {
    // The object must have its ClipAnimation by now: the reference is used immediately and never
    // looked up again.
    m_Animation = GetComponent<ClipAnimation>();
    m_Animation->SetPlayAutomatically(false);
}

void AnimationHandler::AddClip(const Clip& clip) {
    if (!CanAnimate())
        return;
    SetAnimationEvents(clip);
    m_Animation->SetClip(clip);
    m_Animation->AddClip(clip);
}

void AnimationHandler::RemoveClip(const Clip& clip) {
    if (!CanAnimate())
        return;
    // Forgets the prepared events, so that a clip added later under this name gets a list of its
    // own.
    m_AnimationEvents.erase(clip->Name());
    m_Animation->RemoveClip(clip);
}

void AnimationHandler::PlayAnimation(const Clip& clip) {
    if (CanAnimate())
        PlayAnimation(clip->Name());
}

void AnimationHandler::PlayAnimation(const std::string& clipName) {
    // The component must exist and have a state of this name; the overload that takes a clip tests
    // CanAnimate before it comes here.
    const Clip clip = m_Animation->State(clipName)->Clip();
    SetAnimationEvents(clip);
    clip->SetWrapMode(_WrapMode);
    m_Animation->SetPlayAutomatically(false);
    m_Animation->Play(clipName);
}

Task<> AnimationHandler::PlayAnimation_Routine(Clip clip) {
    if (!CanAnimate())
        co_return;
    PlayAnimation(clip);
    co_await WaitForAnimation(m_Animation);
}

Task<> AnimationHandler::PlayAnimation_Task(Clip clip) {
    PlayAnimation(clip);
    m_WaitFor.SetAnimation(m_Animation);
    // The wait holds a copy of m_WaitFor, so a later call that sets the animation anew does not
    // disturb one already waiting.
    co_await m_WaitFor;
}

void AnimationHandler::ResetToStart(const Clip& clip) {
    if (!CanAnimate())
        return;
    const Ref<ClipState> state = m_Animation->State(clip->Name());
    state->SetTime(0);
    m_Animation->SetClip(state->Clip());
    m_Animation->Play();
    // Sample has to stand between Play and Stop: it poses the object at time 0 while the clip is
    // still playing.
    m_Animation->Sample();
    m_Animation->Stop();
}

void AnimationHandler::SetAnimationEvents(const Clip& clip) {
    if (!CanAnimate())
        return;
    // The name is the key, so a second clip of the same name receives the events prepared for the
    // first.
    const auto [prepared, isNew] = m_AnimationEvents.try_emplace(clip->Name());
    if (isNew)
        prepared->second = CreateEvents(clip);
    clip->SetEvents(prepared->second);
}

std::vector<AnimationEvent> AnimationHandler::CreateEvents(const Clip& clip) {
    std::vector<AnimationEvent> events = clip->Events();
    // A clip of length 2 with one event of its own, prepared by two handlers in turn, ends up with
    // three events and not five.
    for (const AnimationEvent& marker : ClipMarkers(*clip)) {
        // Clips are shared, so another handler may have marked this one already.
        std::erase_if(events, [&](const auto& each) { return each.Name == marker.Name && each.Time == marker.Time; });
        events.push_back(marker);
    }
    return events;
}

Task<> AnimationHandler::WaitForAnimation(Ref<ClipAnimation> animation) {
    do {
        // The frame comes before the first look at IsPlaying. The reference is tested each time
        // because the component may be destroyed during the wait.
        co_await NextFrame();
    } while (animation && animation->IsPlaying());
}

} // namespace Orvalis::Framework::Animation
