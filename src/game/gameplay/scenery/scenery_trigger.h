#pragma once

#include "game/gameplay/gameplay_object.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

class PlayerController;

/// Sets off its effects when the player first comes near: once in its life, however often it is placed.
class SceneryTrigger final : public GameplayObject {
public:
    void Fields(Engine::FieldList& fields) override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;

private:
    void Update() override;

    float m_TriggerDistance = 0;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;

    Engine::Ref<PlayerController> m_Player;
    bool m_WasTriggered = false;
};

} // namespace Gameplay
