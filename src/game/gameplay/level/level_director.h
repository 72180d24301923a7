#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/dependencies/lifecycle.h"
#include "game/gameplay/enemies/enemy_state.h"
#include "game/gameplay/level/level_dimensions.h"
#include "game/gameplay/run/run_statistics.h"

#include <vector>

namespace Engine {
class ClipAnimation;
}

namespace Quenwick::User {
class User;
}

namespace Gameplay {

class BaseCharacterController;
class CameraManager;
class EnemyController;
class EnemyDirector;
class GameplayDirector;
class LevelGenerator;
class PlayerController;
class TargetPlatform;

/// Runs the level: has it built, updates what stands in it, counts slaps and coins, and stages the final kick from the
/// end of the road to the landing.
class LevelDirector final : public Engine::Component,
                            public Framework::Core::IInitializable<>,
                            public Framework::Core::IUpdateable {
public:
    void Fields(Engine::FieldList& fields) override;
    /// Refuses kick distances that a run could never reach, so that it would not end.
    void OnAfterDeserialize() override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnUpdate() override;

    /// Clears the last level and builds the gameplay director's current one.
    Engine::Task<> SetupLevel();
    /// Numbers the platforms for the multiplier tier that the player has bought.
    void SetupTargetPlatformsMultiplier();

    const LevelDimensions& GetLevelDimensions() const { return m_LevelDimensions; }
    /// The enemies, then the final enemy, then the player.
    const std::vector<Engine::Ref<BaseCharacterController>>& AllCharacters() const { return m_AllCharacters; }
    /// False until the final enemy has landed.
    const Engine::Ref<TargetPlatform>& WinPlatform() const { return m_WinPlatform; }
    int ClappedEnemycount() const { return m_ClappedEnemycount; }
    int KilledEnemyCount() const { return m_KilledEnemyCount; }
    int CoinsCollected() const { return m_CoinsCollected; }
    RunStatistics GetRunStatistics() const;

    void StopAllEnemies();
    void KillAllEnemies();
    /// Lifts the winning platform with the final enemy on it, and darkens the others.
    void ActivateWinPlatform();
    /// Raises or lowers the wall behind the character, for the skin screen.
    void ShowDetailScreen(bool show);

    /// On the keys K and U. Either, pressed while the kicked enemy flies, ends in the landing that the run waits for.
    void DebugKickGuy();
    void DebugResetGuy();

    /// Every state change of the level's enemies, the final one excepted.
    Engine::Event<Engine::Ref<EnemyController>, EnemyState> OnEnemyStateChange;

private:
    void ReleaseLevelContent();
    void AdoptLevelContent();
    void AimCameras();

    void CheckBonusStage();
    void CheckKick();
    void ThrowFinalGuy();
    bool IsKickInFlight() const;
    float ThrowDistance() const;
    Engine::Task<> DanceAfterLanding();

    void OnThemeSetupDone(Engine::Ref<EnemyController> enemy);
    void OnEnemyStateChanged(Engine::Ref<EnemyController> enemy, EnemyState state);
    void OnFlyGuyStopped();

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<LevelGenerator> m_LevelGenerator;
    LevelDimensions m_LevelDimensions;
    bool m_SpawnWalls = false;

    // The distances from the final enemy at which the stages of the kick begin.
    float m_FinalGuyAttractionDistance = 8;
    float m_FinalGuyKickAnimationDistance = 4;
    float m_FinalGuyFlystartDistance = 1.5f;

    // The debug kick.
    Engine::Vector3 m_KickOffset{0, 0, -0.5f};
    float m_KickForce = 20;
    float m_KickRadius = 5;
    float m_KickUpwardModifier = 0.5f;

    // The skin screen's backdrop.
    Engine::Ref<Engine::Transform> m_DetailWall;
    Engine::Ease m_Ease = Engine::Ease::OutQuad;
    Engine::Ref<Engine::ClipAnimation> m_LightsAnimator;

    Engine::Ref<Framework::Core::IContext> m_Context;
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<GameplayDirector> m_GameplayDirector;
    Engine::Ref<EnemyDirector> m_EnemyDirector;
    Engine::Ref<CameraManager> m_CameraManager;

    std::vector<Engine::Ref<Framework::Core::IUpdateable>> m_Updateables;
    std::vector<Engine::Ref<BaseCharacterController>> m_AllCharacters;
    Engine::Ref<EnemyController> m_FinalGuy;
    Engine::Ref<TargetPlatform> m_WinPlatform;
    /// The final enemy's lift at a win.
    Engine::Tween m_Tween;
    int m_ClappedEnemycount = 0;
    int m_KilledEnemyCount = 0;
    int m_CoinsCollected = 0;
};

} // namespace Gameplay
