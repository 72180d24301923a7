/*
 * Hands the component types of the visual framework to the engine's type registry, all from one
 * function.
 */
#include "framework/visuals/visual_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/visuals/animators/alpha_group.h"
#include "framework/visuals/animators/color_animators.h"
#include "framework/visuals/animators/shiny_animator.h"
#include "framework/visuals/effects/fire_sprite_sheet.h"
#include "framework/visuals/effects/material_effects.h"
#include "framework/visuals/effects/particle_sea.h"
#include "framework/visuals/effects/particle_system_advanced.h"
#include "framework/visuals/effects/points_move.h"
#include "framework/visuals/effects/sprite_sheet.h"
#include "framework/visuals/effects/star_animation.h"
#include "framework/visuals/renderers/mono_graphic.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals {

// `RegisterTypes` takes the types as template arguments, so their headers have to be included
// above. A new component must be added to one of these lists by hand, or this function passes it
// over.
void RegisterVisualTypes() {
    namespace Animator = DynamicMaterial::Animator;
    // The namespace `DynamicMaterial` holds a class of the same name, hence the doubled name.
    RegisterTypes<MonoGraphic, DynamicMaterial::DynamicMaterial, DynamicMaterial::DynamicMaterialGroup>();
    RegisterTypes<Animator::AlphaGroup, Animator::ColorBasicAnimator, Animator::DynamicMaterialAnimator,
                  Animator::Shiny::ShinyAnimator>();
    RegisterTypes<AlphaMaskBasic, ClipRotation, InfiniteMove, FireSpriteSheet, SpriteSheet, StarAnimation,
                  PointsMove>();
    RegisterTypes<ParticleSea, Particles::ParticleSystemAdvanced, Particles::ParticleSystemAutoDestroy>();
}

} // namespace Orvalis::Framework::Visuals
