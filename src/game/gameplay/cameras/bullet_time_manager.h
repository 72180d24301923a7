#pragma once

#include "game/gameplay/run/gameplay_state_listener.h"

namespace Gameplay {

/// Eases the game into slow motion while the final kick is lined up, and out of it when the enemy flies.
class BulletTimeManager final : public GameplayStateListener, public Framework::Core::IUpdateable {
public:
    void Fields(Engine::FieldList& fields) override;

    void OnUpdate() override;

private:
    void OnGameplayStateChanged(GameplayState state) override;

    float m_LerpPower = 5;
    /// The scale stays where it is once it is this close to its target.
    float m_MinTreshold = 0.01f;

    float m_TargetTimeScale = 1;
    float m_TimeScale = 1;
};

} // namespace Gameplay
