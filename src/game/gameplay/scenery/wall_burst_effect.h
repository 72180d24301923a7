#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_action_settings_id.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class Rigidbody;
} // namespace Engine

namespace Gameplay {

/// Answers the first blow to a wall with a crash and dust, and then shrinks the rubble away so that it hides nothing.
class WallBurstEffect final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void Start() override;
    void Update() override;
    void Burst(const Engine::Vector3& impact);
    void ShrinkAway(const Engine::Ref<Engine::Transform>& brick) const;

    Engine::Ref<Engine::Transform> m_Bricks;
    Engine::Ref<Engine::ParticleSystem> m_Particles;
    Music::AudioActionSettingsId m_Sound;
    /// The seconds for which the bricks fly and lie.
    float m_RubbleTime = 1;

    /// Empty once the wall has burst.
    std::vector<Engine::Ref<Engine::Rigidbody>> m_Bodies;
};

} // namespace Gameplay
