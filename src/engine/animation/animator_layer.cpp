/*
 * Runs one layer of a state machine, from the choice of state to the pose that it shows. Begin and
 * Follow pick a state, Enter chooses its clip and starting time, and Advance moves that time on
 * and calls events and behaviours. Sample then writes the clip over the given pose, and Fade has
 * to come after it, because it blends that result with the pose shown before and stores the
 * outcome for the next transition.
 */
#include "engine/animation/animator_layer.h"

#include "engine/animation/animation_players.h"
#include "engine/animation/animator.h"
#include "engine/core/globals.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/ease.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kNone = AnimatorController::kNone;

/// The variant whose value is nearest to its parameter's.
const AnimatorController::Motion* ChooseMotion(const AnimatorController::State& state,
                                               std::span<const float> parameters) {
    // Without a parameter the wanted value is 0. With variants at 0, 1 and 2 and a parameter of
    // 1.4, the misses are 1.4, 0.4 and 0.6, so the second is taken; on a tie the earlier one wins.
    const float wanted = state.VariantParameter == kNone ? 0 : parameters[state.VariantParameter];
    const auto miss = [&](const AnimatorController::Motion& motion) { return std::abs(motion.Value - wanted); };
    return state.Motions.empty() ? nullptr : &*std::ranges::min_element(state.Motions, {}, miss);
}

} // namespace

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& definition) : m_Definition(&definition) {
    // One entry for each state, even one without behaviours, so that a state's index fits both
    // lists.
    for (const AnimatorController::State* state : definition.States)
        CopyValue(m_Behaviours.emplace_back(), state->Behaviours, {});
}

void AnimatorLayer::Reset() {
    m_State = kNone;
    m_Motion = nullptr;
    m_Shown.clear();
    m_FadeFrom.clear();
}

void AnimatorLayer::Begin(Animator& animator, std::span<const float> parameters) {
    if (m_State == kNone)
        Enter(m_Definition->StartState, animator, parameters);
}

void AnimatorLayer::Follow(int trigger, Animator& animator, std::span<const float> parameters) {
    // The order of the list is the priority. IsOpen refuses while no state is entered, which keeps
    // the index into m_Behaviours below valid.
    const auto transition = std::ranges::find_if(m_Definition->Transitions, [&](const auto& each) {
        return each.TriggerParameter == trigger && IsOpen(each, parameters);
    });
    if (transition == m_Definition->Transitions.end())
        return;

    for (const auto& behaviour : m_Behaviours[m_State])
        behaviour->OnStateExit(animator);
    // The last shown pose may itself be halfway through a fade, and the new fade sets out from
    // there.
    m_FadeFrom = m_Shown;
    m_FadeSeconds = transition->Fade;
    m_FadeAge = 0;
    Enter(transition->Destination, animator, parameters);
}

void AnimatorLayer::Advance(float seconds, Animator& animator) {
    if (m_State == kNone)
        return;
    // Kept apart from m_State, so that the loop below has a valid index even if an event leads to
    // Reset.
    const int state = m_State;
    const float from = m_Time;
    m_Time += seconds * m_Definition->States[state]->Speed;
    // The fade runs in plain seconds, whatever the state's speed.
    m_FadeAge += seconds;

    if (m_Motion)
        m_Motion->Clip->SendEvents(from, m_Time, animator);
    for (const auto& behaviour : m_Behaviours[state])
        behaviour->OnStateUpdate(animator, NormalizedTime());
}

void AnimatorLayer::Sample(std::span<JointPose> pose) const {
    if (!m_Motion)
        return;
    const AnimationClip& clip = *m_Motion->Clip;
    const AnimationClip::Cursor cursor = clip.CursorAt(m_Time);
    for (std::size_t i = 0; i < clip.Tracks().size(); ++i)
        AnimationClip::Sample(clip.Tracks()[i], cursor, m_Motion->Mirror, pose[m_Motion->Joints[i]]);
}

void AnimatorLayer::Fade(std::span<JointPose> pose) {
    const std::vector<int>& joints = m_Definition->Joints;
    // A fade of 0 seconds fails this test, so the division below never meets a zero. At 0.05 of
    // 0.2 seconds the share is 0.25, which OutQuad turns into a weight of 0.4375.
    if (!m_FadeFrom.empty() && m_FadeAge < m_FadeSeconds) {
        const float weight = ApplyEase(Ease::OutQuad, m_FadeAge / m_FadeSeconds);
        for (std::size_t i = 0; i < joints.size(); ++i)
            pose[joints[i]] = Blend(m_FadeFrom[i], pose[joints[i]], weight);
    }
    m_Shown.resize(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i)
        m_Shown[i] = pose[joints[i]];
}

std::string AnimatorLayer::StateName() const {
    return m_State == kNone ? std::string() : m_Definition->States[m_State]->Name;
}

Ref<Object> AnimatorLayer::FindBehaviour(ObjectFilter accepts) const {
    for (const auto& ofState : m_Behaviours) {
        for (const auto& behaviour : ofState) {
            if (accepts(*behaviour))
                return behaviour;
        }
    }
    return nullptr;
}

// A parameter counts as true when it is not 0. With After at 0.9, a clip of 2 seconds opens the
// transition at 1.8 seconds.
bool AnimatorLayer::IsOpen(const AnimatorController::Transition& transition, std::span<const float> parameters) const {
    const auto holds = [&](const auto& condition) { return (parameters[condition.first] != 0) == condition.second; };
    return m_State != kNone && transition.LeavesState[m_State] && std::ranges::all_of(transition.Conditions, holds) &&
           NormalizedTime() >= transition.After;
}

void AnimatorLayer::Enter(int state, Animator& animator, std::span<const float> parameters) {
    const AnimatorController::State& definition = *m_Definition->States[state];
    m_State = state;
    // The variant is settled here and stays until the next Enter, even if its parameter changes
    // meanwhile.
    m_Motion = ChooseMotion(definition, parameters);
    m_Time = 0;
    if (m_Motion && definition.RandomStart)
        m_Time = Global<AnimationPlayers>().StartTimes.Value() * m_Motion->Clip->Length();

    for (const auto& behaviour : m_Behaviours[state])
        behaviour->OnStateEnter(animator);
}

} // namespace Engine
