/*
 * Gives the button trap a visible bomb with particles, sounds and a camera shake. Arming starts
 * the blinking and the beep, the explosion hides the bomb and stops the blinking, and Reset brings
 * the bomb back for the next use.
 */
#include "game/gameplay/objects/trap_bomb_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "game/channel_id.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void TrapBombController::Fields(FieldList& fields) {
    ButtonTrapAnimator::Fields(fields);
    fields.Add("m_BlinkingParticles", m_BlinkingParticles);
    fields.Add("m_ExplosionParticles", m_ExplosionParticles);
    fields.Add("m_BombGO", m_BombGO);
    fields.Add("m_BeepSFX", m_BeepSFX);
    fields.Add("m_ExplosionSFX", m_ExplosionSFX);
    fields.Add("m_ShakeParameters", m_ShakeParameters);
    fields.Add("m_ShakeType", m_ShakeType);
}

void TrapBombController::Reset() {
    ButtonTrapAnimator::Reset();
    m_BombGO->SetActive(true);
    m_BlinkingParticles->Stop();
    m_ExplosionParticles->Stop();
}

void TrapBombController::ArmBomb() {
    // The base step presses the plate, which would stay up without this call.
    ButtonTrapAnimator::ArmBomb();
    m_BlinkingParticles->Play();
    m_BeepSFX.PlayOnMainController();
}

void TrapBombController::ExplodeBomb() {
    m_BombGO->SetActive(false);
    m_BlinkingParticles->Stop();
    m_ExplosionParticles->Play();
    m_ExplosionSFX.PlayOnMainController();
    // The shake goes out as a message, so the trap needs no reference to a camera.
    Messages::Publish(ChannelId::Gameplay::CAMERA_SHAKE, m_ShakeParameters, m_ShakeType);
}

} // namespace Gameplay
