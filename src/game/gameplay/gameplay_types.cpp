/*
 * Enters the gameplay classes in the engine's serialization type registry, through a single
 * function that takes them in groups.
 */
#include "game/gameplay/gameplay_types.h"

#include "engine/serialization/type_registry.h"
#include "game/gameplay/cameras/bullet_time_manager.h"
#include "game/gameplay/cameras/camera_manager.h"
#include "game/gameplay/cameras/camera_shake_controller.h"
#include "game/gameplay/characters/anim_events_behaviour.h"
#include "game/gameplay/characters/character_collision.h"
#include "game/gameplay/characters/equip_selector.h"
#include "game/gameplay/characters/state_effect_behaviour.h"
#include "game/gameplay/characters/step_sfx_behaviour.h"
#include "game/gameplay/enemies/enemy_animation_manager.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/level/level_generator.h"
#include "game/gameplay/level/target_platform.h"
#include "game/gameplay/level/target_platforms_spawner.h"
#include "game/gameplay/objects/button_trap_animator.h"
#include "game/gameplay/objects/speed_booster.h"
#include "game/gameplay/objects/step_on_button.h"
#include "game/gameplay/objects/trap.h"
#include "game/gameplay/objects/trap_animated_controller.h"
#include "game/gameplay/objects/trap_animator.h"
#include "game/gameplay/objects/trap_bomb_controller.h"
#include "game/gameplay/objects/trap_trigger.h"
#include "game/gameplay/player/input_driver.h"
#include "game/gameplay/player/player_animation_manager.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gameplay/run/stage_music.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "game/gameplay/scenery/prop_components.h"
#include "game/gameplay/scenery/road_generator.h"
#include "game/gameplay/scenery/scenery_trigger.h"
#include "game/gameplay/scenery/wall_burst_effect.h"
#include "game/gameplay/tutorials/tutorial_steps.h"

using namespace Engine;

namespace Gameplay {

// A new class needs two edits here, its header among the includes and its name in one of the
// lists. The groups roughly follow the folders and serve the reader.
void RegisterGameplayTypes() {
    RegisterTypes<AnimEventsBehaviour, CharacterCollision, EquipSelector, StateEffectBehaviour, StepSFXBehaviour>();
    // EnemyRagdoll is absent because it is a plain member of EnemyController and not a component
    // of its own. The same goes for the DynamicStepValue meters inside EnemyDirector.
    RegisterTypes<EnemyAnimationManager, EnemyController, EnemyDirector>();
    RegisterTypes<InputDriver, PlayerAnimationManager, PlayerController>();
    // This group joins the classes from the level and run folders.
    RegisterTypes<GameplayDirector, LevelDirector, LevelGenerator, StageMusic, TargetPlatform,
                  TargetPlatformsSpawner>();
    RegisterTypes<ButtonTrapAnimator, SpeedBooster, StepOnButton, Trap, TrapAnimatedController, TrapAnimator,
                  TrapBombController, TrapTrigger>();
    RegisterTypes<BulletTimeManager, CameraManager, CameraShakeController>();
    // Eight classes come from five scenery headers, so a class may live in a header that does not
    // bear its name. Look for the declaration before adding an include.
    RegisterTypes<BreakableWallBuilder, RandomColorSelector, RandomTransformUtility, RoadGenerator,
                  RoadGeneratorAdvanced, SceneryTrigger, SimpleRotator, WallBurstEffect>();
    // These two are settings of tutorial steps, not objects of a level. The first is named through
    // its nested namespace, while the second is found without one, so the qualifier cannot simply
    // be copied from one to the other.
    RegisterTypes<Tutorials::Steps::ClickToExitGameTutorialStepSettings, ClickToNewGameTutorialStepSettings>();
}

} // namespace Gameplay
