/*
 * Drives the animator of a character's model through named parameters: a bool for running, floats
 * that choose a variant, and triggers that start a reset or a fall. A fall by direction or by
 * origin ends in StartFall, which writes the variant before it fires the trigger. Awake has to run
 * before a directed fall, as it supplies the transform to measure against when none was assigned.
 */
#include "game/gameplay/characters/base_animation_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/animation/animation_random.h"

using namespace Engine;

namespace Gameplay {

void BaseAnimationManager::Fields(FieldList& fields) {
    fields.Add("m_Animator", m_Animator);
    fields.Add("m_RotationTransform", m_RotationTransform);
    fields.Add("m_IdleCount", m_IdleCount);
    fields.Add("m_FallCount", m_FallCount);
}

void BaseAnimationManager::SetRunning(bool running) {
    if (m_Animator)
        m_Animator->SetBool("Run", running);
}

void BaseAnimationManager::Reset() {
    m_Animator->SetApplyRootMotion(false);
    m_Animator->SetTrigger("Reset");
    m_Animator->SetSpeed(1);
    RandomizeAnimations();
}

void BaseAnimationManager::RandomizeAnimations() {
    // Drawn from the game's stream, the draw in Awake would let each enemy that a pool makes shift the level's layout.
    const int idle = Orvalis::Framework::Animation::AnimationRandom().Range(0, m_IdleCount - 1);
    m_Animator->SetFloat("IdleType", static_cast<float>(idle));
}

void BaseAnimationManager::SetAnimatorActive(bool active) {
    m_Animator->SetEnabled(active);
}

void BaseAnimationManager::Fall(const Vector3& direction) {
    // The inverse rotation brings the world direction into the model's own axes, where x is its
    // side and z its front.
    const Vector3 turned = glm::inverse(m_RotationTransform->Rotation()) * direction;
    const Vector3 local = Normalized(Vector3(turned.x, 0, turned.z));
    const Vector3 reach = glm::abs(local);
    // A local direction of (0.6, 0, -0.8) reaches further along z, so FallForward gets -0.8. A
    // coin toss settles equal reaches.
    const bool sideways = Approximately(reach.x, reach.z) ? Random().Value() <= 0.5f : reach.x > reach.z;
    if (sideways)
        FallSide(local.x);
    else
        FallForward(local.z);
}

void BaseAnimationManager::FallFrom(const Vector3& origin) {
    Fall(m_RotationTransform->Position() - origin);
}

void BaseAnimationManager::FallSide(std::optional<float> sign) {
    StartFall("FallSide", sign);
}

void BaseAnimationManager::FallForward(std::optional<float> sign) {
    StartFall("FallForward", sign);
}

void BaseAnimationManager::SetFallSideSign(float sign) {
    const int variant = Random().Range(1, m_FallCount + 1);
    // The sign of the parameter picks the side: a draw of 2 with a sign of -0.8 gives -2. Zero
    // counts as positive.
    m_Animator->SetFloat("FallType", static_cast<float>(sign >= 0 ? variant : -variant));
}

void BaseAnimationManager::FallFly() {
    m_Animator->SetTrigger("FallFly");
}

void BaseAnimationManager::FallImpact() {
    m_Animator->SetTrigger("FallImpact");
}

void BaseAnimationManager::Awake() {
    if (!m_RotationTransform)
        m_RotationTransform = GetTransform();
    RandomizeAnimations();
}

void BaseAnimationManager::StartFall(std::string_view trigger, std::optional<float> sign) {
    if (sign)
        SetFallSideSign(*sign);
    // The clip may move the body from here on, until Reset takes root motion away again.
    m_Animator->SetApplyRootMotion(true);
    m_Animator->SetTrigger(trigger);
}

} // namespace Gameplay
