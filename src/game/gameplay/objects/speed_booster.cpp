#include "game/gameplay/objects/speed_booster.h"

#include "engine/serialization/codecs.h"
#include "game/gameplay/player/player_controller.h"

using namespace Engine;

namespace Gameplay {

void SpeedBooster::Fields(FieldList& fields) {
    fields.Add("m_Triggers", m_Triggers);
    fields.Add("m_Sound", m_Sound);
}

void SpeedBooster::OnTrapTriggerEnter(TrapTrigger&, Collider& other) {
    if (const auto player = other.GetComponent<PlayerController>()) {
        player->BoostSpeed().Increment();
        m_Sound.PlayOnMainController();
    }
}

} // namespace Gameplay
