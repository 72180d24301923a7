#pragma once

#include "game/gameplay/dynamic_step_value.h"
#include "game/gameplay/enemies/enemy_state.h"
#include "game/gameplay/run/gameplay_state_listener.h"

#include <cstddef>
#include <vector>

namespace Gameplay {

class EnemyController;
class LevelDirector;
class PlayerController;

/// Paces the crowd behind the player. It admits a few chasers and steers each to the slot of its rank, and it keeps
/// the meters that every slap raises: the crowd's distance, the player's speed and the combo.
class EnemyDirector final : public GameplayStateListener, public Framework::Core::IUpdateable {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A player who does not run could never end the run.
    void OnAfterDeserialize() override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnUpdate() override;

    DynamicStepValue& PlayerSpeed() { return m_PlayerSpeed; }
    DynamicStepValue& RoadCombo() { return m_ComboMeter; }

    /// Whether the enemy may chase. A full crowd either refuses it or stops one of its own.
    bool RegisterEnemyChaser(const Engine::Ref<EnemyController>& enemy);
    void UnregisterEnemyChaser(const Engine::Ref<EnemyController>& enemy);
    /// Sets a chaser's speeds for this frame.
    void SetEnemyMovement(EnemyController& enemy);

private:
    void OnGameplayStateChanged(GameplayState state) override;
    void OnEnemyStateChanged(Engine::Ref<EnemyController> enemy, EnemyState state);
    /// The share of its largest sideways offset that a rank keeps at present.
    float RandomOfRank(std::size_t rank);

    int m_MaxActiveChasers = 5;
    float m_SwapChance = 0.5f;
    float m_EnemyIndexZOffset = 0.15f;
    Engine::Vector2 m_EnemyMinMaxSpeed{7, 20};
    /// These three run from the crowd's first rank towards its last.
    Engine::Vector2 m_ForwardSpeedPower{4, 2};
    Engine::Vector2 m_SideSpeedPower{3, 1.5f};
    Engine::Vector2 x_Offset{0, 2.5f};
    /// The seconds between two draws of the sideways offsets.
    Engine::Vector2 m_RandomTimer{2, 5};

    DynamicStepValue m_DynamicDistance;
    DynamicStepValue m_PlayerSpeed;
    DynamicStepValue m_ComboMeter;

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<LevelDirector> m_LevelDirector;

    /// A chaser's rank is its index.
    std::vector<Engine::Ref<EnemyController>> m_ActiveEnemies;
    std::vector<float> m_Randomizer;
    Engine::Vector3 m_PlayerPosition;
    double m_NextRandomTime = 0;
};

} // namespace Gameplay
