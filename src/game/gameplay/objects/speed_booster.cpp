/*
 * Raises the player's boost on each trigger entry, with a sound and, where one is set, a particle
 * effect.
 */
#include "game/gameplay/objects/speed_booster.h"

#include "engine/particles/particle_system.h"
#include "engine/serialization/codecs.h"
#include "game/gameplay/player/player_controller.h"

using namespace Engine;

namespace Gameplay {

void SpeedBooster::Fields(FieldList& fields) {
    fields.Add("m_Triggers", m_Triggers);
    fields.Add("m_Sound", m_Sound);
    fields.Add("m_Effect", m_Effect);
}

void SpeedBooster::OnTrapTriggerEnter(TrapTrigger&, Collider& other) {
    // Other colliders are ignored. Nothing is used up here, so a later entry counts again.
    if (const auto player = other.GetComponent<PlayerController>()) {
        player->BoostSpeed().Increment();
        m_Sound.PlayOnMainController();
        if (m_Effect)
            m_Effect->Play();
    }
}

} // namespace Gameplay
