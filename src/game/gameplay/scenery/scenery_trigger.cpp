/*
 * Measures the distance to the player in each Update until it is within range, then plays the
 * particle effects and latches. The player comes from the context in Initialize; while there is
 * none, nothing is triggered.
 */
#include "game/gameplay/scenery/scenery_trigger.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "game/gameplay/player/player_controller.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void SceneryTrigger::Fields(FieldList& fields) {
    fields.Add("m_TriggerDistance", m_TriggerDistance);
    fields.Add("m_ParticleSystems", m_ParticleSystems);
}

void SceneryTrigger::Initialize(Ref<IContext> context) {
    m_Player = context->Locator()->Get<PlayerController>();
    GameplayObject::Initialize(context);
}

void SceneryTrigger::Update() {
    if (m_WasTriggered) {
        // Reached from the Update after the trigger onwards, so Stop is called again each time.
        for (const Ref<ParticleSystem>& effect : m_ParticleSystems)
            effect->Stop();
    } else if (m_Player && glm::distance(m_Player->GetPosition(), GetTransform()->Position()) <= m_TriggerDistance) {
        // Nothing here resets the latch, so Play is called once for each effect.
        m_WasTriggered = true;
        for (const Ref<ParticleSystem>& effect : m_ParticleSystems)
            effect->Play();
    }
}

} // namespace Gameplay
