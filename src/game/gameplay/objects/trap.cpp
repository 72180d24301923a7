/*
 * Kills characters that enter its triggers, but the player only once until Initialize runs again.
 */
#include "game/gameplay/objects/trap.h"

#include "engine/serialization/codecs.h"
#include "game/gameplay/player/player_controller.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void Trap::Fields(FieldList& fields) {
    // The key differs from the member's name, and serialized data has to use the key.
    fields.Add("m_TrapTriggers", m_Triggers);
    fields.Add("m_Sound", m_Sound);
}

void Trap::Initialize(Ref<IContext> context) {
    TriggeredObject::Initialize(context);
    m_DeadlyForPlayer = true;
}

void Trap::OnTrapTriggerEnter(TrapTrigger&, Collider& other) {
    const auto character = other.GetComponent<BaseCharacterController>();
    if (!character)
        return;
    // The exchange is reached only for the player, so an enemy's death does not use up the flag.
    if (Is<PlayerController>(*character) && !std::exchange(m_DeadlyForPlayer, false))
        return;
    character->Kill();
    if (!m_TrapSoundAction || !m_TrapSoundAction->IsPlaying())
        m_TrapSoundAction = m_Sound.PlayOnMainController();
}

} // namespace Gameplay
