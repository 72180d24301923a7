#include "game/gameplay/gameplay_types.h"

#include "engine/serialization/type_registry.h"
#include "game/gameplay/cameras/camera_shake_controller.h"
#include "game/gameplay/characters/anim_events_behaviour.h"
#include "game/gameplay/characters/character_collision.h"
#include "game/gameplay/characters/equip_selector.h"
#include "game/gameplay/characters/step_sfx_behaviour.h"
#include "game/gameplay/enemies/enemy_animation_manager.h"
#include "game/gameplay/objects/step_on_button.h"
#include "game/gameplay/objects/trap_animator.h"
#include "game/gameplay/objects/trap_trigger.h"
#include "game/gameplay/player/player_animation_manager.h"
#include "game/gameplay/scenery/breakable_wall_builder.h"
#include "game/gameplay/scenery/prop_components.h"
#include "game/gameplay/scenery/road_generator.h"
#include "game/gameplay/scenery/wall_burst_effect.h"

using namespace Engine;

namespace Gameplay {

void RegisterGameplayTypes() {
    RegisterTypes<AnimEventsBehaviour, CharacterCollision, EquipSelector, StepSFXBehaviour>();
    RegisterTypes<EnemyAnimationManager, PlayerAnimationManager>();
    RegisterTypes<StepOnButton, TrapAnimator, TrapTrigger>();
    RegisterTypes<CameraShakeController>();
    RegisterTypes<BreakableWallBuilder, RandomColorSelector, RandomTransformUtility, RoadGenerator,
                  RoadGeneratorAdvanced, SimpleRotator, WallBurstEffect>();
}

} // namespace Gameplay
