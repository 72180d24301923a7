/*
 * Runs a trap that goes off once, some time after a character steps on it. OnTriggerEnter starts
 * ArmAndExplode, which calls ArmBomb, ExplodeBomb and Kill in that order, with a wait between
 * them; derived traps override these steps to add their effects. Once armed, the trap ignores
 * further contacts until Reset.
 */
#include "game/gameplay/objects/button_trap_animator.h"

#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/math_extensions.h"
#include "framework/core/time/wait_for.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/objects/step_on_button.h"

using namespace Engine;
using namespace Framework::Core;
using namespace Utils::ExtensionsUtils;

namespace Gameplay {

namespace {
/// A thrown enemy drifts sideways by a flight distance divided by this.
constexpr float kDriftDivisor = 10;
} // namespace

void ButtonTrapAnimator::Fields(FieldList& fields) {
    fields.Add("m_KillOffset", m_KillOffset);
    fields.Add("m_ExplosionDelay", m_ExplosionDelay);
    fields.Add("m_ExplosionRadius", m_ExplosionRadius);
    fields.Add("m_KillDelay", m_KillDelay);
    fields.Add("m_EnemyFlyCount", m_EnemyFlyCount);
    fields.Add("m_EnemyFlyDistance", m_EnemyFlyDistance);
    fields.Add("m_Button", m_Button);
    fields.Add("m_HitSFX", m_HitSFX);
}

void ButtonTrapAnimator::Initialize(Ref<IContext> context) {
    m_LevelDirector = context->Locator()->Get<LevelDirector>();
    // Reset is virtual, so this call also brings a derived trap's own parts to their starting
    // state.
    Reset();
}

void ButtonTrapAnimator::Reset() {
    m_IsActive = true;
    if (m_Button)
        m_Button->SetButton(false);
}

void ButtonTrapAnimator::OnTriggerEnter(const Ref<Collider>& other) {
    if (m_IsActive && other->GetComponent<BaseCharacterController>())
        StartRoutine(ArmAndExplode());
}

void ButtonTrapAnimator::ArmBomb() {
    if (m_Button)
        m_Button->SetButton(true);
}

void ButtonTrapAnimator::Kill() {
    // The allowance may be a fraction, and what is left of it still counts as a throw: 1.5 throws
    // two enemies.
    float flyCount = RandomBetween(m_EnemyFlyCount);
    const Vector3 center = GetTransform()->Position() + m_KillOffset;
    for (const Ref<BaseCharacterController>& character : m_LevelDirector->AllCharacters()) {
        // Distance is measured to the character's position, and one exactly at the radius is
        // spared.
        if (glm::distance(character->GetPosition(), center) >= m_ExplosionRadius)
            continue;
        const auto enemy = character.As<EnemyController>();
        if (enemy && flyCount > 0) {
            const float drift = RandomBetween(m_EnemyFlyDistance) / kDriftDivisor;
            const float distance = RandomBetween(m_EnemyFlyDistance);
            enemy->Throw({drift, 0, distance}, {enemy.Get(), &EnemyController::Kill});
            --flyCount;
        } else {
            // The player, and enemies beyond the allowance, die on the spot.
            character->Kill();
        }
    }
}

Task<> ButtonTrapAnimator::ArmAndExplode() {
    // Cleared before the first wait, or a second character on the plate would start another
    // countdown.
    m_IsActive = false;
    ArmBomb();
    co_await WaitFor::Seconds(m_ExplosionDelay);
    ExplodeBomb();
    m_HitSFX.PlayOnMainController();
    co_await WaitFor::Seconds(m_KillDelay);
    // Positions are read only now, so a character who leaves the blast during the waits survives.
    Kill();
}

} // namespace Gameplay
