/*
 * Drives the look of one multiplier platform: its colour, its labels and its animations after a
 * win. Awake clones the base material, and SetColor and Blink write to that clone, so a blink on
 * one platform leaves the others as they are. The dark blink is held in m_Sequence and the
 * celebration in m_Tween, so each can be stopped without the other; ResetPlatform stops both
 * before it restores anything.
 */
#include "game/gameplay/level/target_platform.h"

#include "engine/particles/particle_system.h"
#include "engine/render/materials/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/runtime/format.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "engine/text/text_mesh.h"
#include "engine/tween/tweens.h"
#include "framework/core/extensions/tween_extensions.h"

#include <string>
#include <string_view>

using namespace Engine;

namespace Gameplay {
namespace {

constexpr std::string_view kTint = "_Tint";

constexpr float kRestHeight = -0.5f;
constexpr float kWinHeight = 1;
constexpr float kRiseTime = 0.5f;
/// How far before the landing the win label stands.
constexpr float kWinLabelLead = 1.5f;

// Shares of the way to black.
constexpr float kLoserBlink = 0.9f;
constexpr float kLoserEnd = 0.7f;
constexpr float kWinnerBlink = 0.8f;
constexpr float kWinnerEnd = 0.55f;

} // namespace

void TargetPlatform::Fields(FieldList& fields) {
    fields.Add("m_BlinkInTime", m_BlinkInTime);
    fields.Add("m_BlinkOutTime", m_BlinkOutTime);
    fields.Add("m_Renderer", m_Renderer);
    fields.Add("m_BaseMaterial", m_BaseMaterial);
    fields.Add("m_WinMaterial", m_WinMaterial);
    fields.Add("m_TextMesh", m_TextMesh);
    fields.Add("m_WinLabel", m_WinLabel);
    fields.Add("m_Confetti", m_Confetti);
}

// The labels show one decimal while m_Multiplier keeps the full value: 1.2000001 reads x1.2.
void TargetPlatform::SetupMultiplier(float multiplier) {
    m_Multiplier = multiplier;
    const std::string label = Format("x{0:0.0}", multiplier);
    m_TextMesh->SetText(label);
    m_WinLabel->SetText(label);
}

void TargetPlatform::SetRowColor(const Color& color) {
    m_Color = color;
    m_Renderer->SetTint(color);
}

void TargetPlatform::SetColor(const Color& color) {
    m_OwnMaterial->SetColor(kTint, color);
}

void TargetPlatform::ResetPlatform() {
    // A win screen that is closed at once leaves these still running.
    KillSequence();
    // Both animations have to end before the lines below, or a running one would write its tint or
    // height over the restored ones.
    KillTween();

    m_Renderer->SetSharedMaterial(m_OwnMaterial);
    SetColor(kWhite);
    m_WinLabel->SetEnabled(false);
    for (const Ref<ParticleSystem>& confetti : m_Confetti)
        confetti->Stop();
    const Vector3 position = GetTransform()->LocalPosition();
    // Only the height is put back; x and z stay where the spawner placed the platform.
    GetTransform()->SetLocalPosition({position.x, kRestHeight, position.z});
}

Task<> TargetPlatform::DarkBlink() {
    KillSequence();
    m_Sequence = Blink(m_Color, kLoserBlink, kLoserEnd);
    return TweenExtensions::WaitForCompleteTask(m_Sequence);
}

void TargetPlatform::StartCelebration(float landingZ) {
    m_Renderer->SetSharedMaterial(m_WinMaterial);
    // A world z turned into an offset from this platform. With the platform at 102 and the landing
    // at 103 it is -0.5, which puts the label at 101.5.
    const float z = landingZ - kWinLabelLead - GetTransform()->Position().z;
    m_WinLabel->GetTransform()->SetLocalPosition({m_WinLabelPlace.x, m_WinLabelPlace.y, z});
    m_WinLabel->SetEnabled(true);
    m_Tween = Sequence(this)
                  .Append(Blink(kWhite, kWinnerBlink, kWinnerEnd))
                  .Join(Tweens::LocalMove(GetTransform(), Axis::Y, kWinHeight, kRiseTime).SetEase(Ease::OutExpo));
    for (const Ref<ParticleSystem>& confetti : m_Confetti)
        confetti->Play();
}

void TargetPlatform::KillTween() {
    m_Tween.Kill();
}

void TargetPlatform::KillSequence() {
    m_Sequence.Kill();
}

void TargetPlatform::Awake() {
    m_OwnMaterial = m_BaseMaterial->Clone();
    m_Renderer->SetSharedMaterial(m_OwnMaterial);
    // Read before any celebration, because StartCelebration replaces the label's z and takes x and
    // y from here.
    m_WinLabelPlace = m_WinLabel->GetTransform()->LocalPosition();
}

// Darkness is a share of the way to black. A loser's channel of 1 falls to 0.1 during
// m_BlinkInTime, then comes back up to 0.3 during m_BlinkOutTime.
Sequence TargetPlatform::Blink(const Color& from, float blinkDarkness, float endDarkness) {
    const Color blink = Lerp(from, kBlack, blinkDarkness);
    const auto tint = [this](const Color& color) { SetColor(color); };
    return Sequence(this)
        .Append(Tweens::FromTo(this, from, blink, m_BlinkInTime, tint))
        .Append(Tweens::FromTo(this, blink, Lerp(from, kBlack, endDarkness), m_BlinkOutTime, tint));
}

} // namespace Gameplay
