/*
 * Fires an effect and a camera shake when the state's time reaches a set share. Entering the state
 * arms m_IsDue, the first update at or past m_Time uses it up, and leaving the state stops the
 * effect.
 */
#include "game/gameplay/characters/state_effect_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "framework/core/messaging/messages.h"
#include "game/channel_id.h"

#include <string_view>
#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

namespace {

Ref<ParticleSystem> FindEffect(const Animator& animator, std::string_view name) {
    const auto found = animator.GetTransform()->FindNearest(name);
    return found.empty() ? nullptr : found.front()->GetComponent<ParticleSystem>();
}

} // namespace

void StateEffectBehaviour::Fields(FieldList& fields) {
    fields.Add("m_Effect", m_Effect);
    fields.Add("m_Time", m_Time);
    fields.Add("m_Shake", m_Shake);
}

void StateEffectBehaviour::OnStateUpdate(Animator& animator, float normalizedTime) {
    // The time is compared first: the exchange clears the flag, so running it early would use up
    // the effect before its moment.
    if (normalizedTime < m_Time || !std::exchange(m_IsDue, false))
        return;
    if (const auto effect = FindEffect(animator, m_Effect))
        effect->Play();
    if (m_Shake.Power > 0)
        Messages::Publish(ChannelId::Gameplay::CAMERA_SHAKE, m_Shake, ShakeType::Punch);
}

void StateEffectBehaviour::OnStateExit(Animator& animator) {
    if (const auto effect = FindEffect(animator, m_Effect))
        effect->Stop();
}

} // namespace Gameplay
