#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
} // namespace Engine

namespace Gameplay {

/// One platform of the row over which the final enemy flies, with the multiplier that a landing on it earns.
class TargetPlatform final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    const Engine::Ref<Engine::MeshRenderer>& Renderer() const { return m_Renderer; }

    float Multiplier() const { return m_Multiplier; }
    void SetupMultiplier(float multiplier);

    /// Its colour in the row, from which the dark blink starts.
    void SetRowColor(const Engine::Color& color);
    /// Tints this platform's own copy of the base material.
    void SetColor(const Engine::Color& color);

    /// Back to how it was before a win.
    void ResetPlatform();
    /// What a win does to every platform but the winner, and to the winner.
    Engine::Task<> DarkBlink();
    /// `landingZ` is the world z of the enemy who landed on it, whom the celebration camera follows.
    void StartCelebration(float landingZ);

    void KillTween();
    void KillSequence();

private:
    void Awake() override;
    void OnDestroy() override { KillSequence(); }

    /// Darkens a colour by one share, and then settles at another.
    Engine::Sequence Blink(const Engine::Color& from, float blinkDarkness, float endDarkness);

    float m_BlinkInTime = 0.1f;
    float m_BlinkOutTime = 0.3f;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<Engine::Material> m_BaseMaterial;
    Engine::Ref<Engine::Material> m_WinMaterial;
    Engine::Ref<Engine::TextMesh> m_TextMesh;
    /// Repeats the label in front of the lifted winner, where the enemy cannot cover it. It stands a fixed distance
    /// before the landing, so that the camera, which follows the enemy, shows it at one height on the screen, above
    /// the win screen's meter, wherever the enemy came down; the template sets its x and its height.
    Engine::Ref<Engine::TextMesh> m_WinLabel;
    Engine::Vector3 m_WinLabelPlace;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Confetti;

    std::shared_ptr<Engine::Material> m_OwnMaterial;
    Engine::Color m_Color;
    float m_Multiplier = 0;
    Engine::Sequence m_Sequence;
    Engine::Tween m_Tween;
};

} // namespace Gameplay
