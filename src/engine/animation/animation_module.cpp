/*
 * Registers the animation types and adds a step to the frame loop's animation phase, which
 * advances the animators first and the clip animations after them. The step finds them through the
 * shared `AnimationPlayers` lists, where an `Animator` enters and leaves itself as it is enabled
 * and disabled.
 */
#include "engine/animation/animation_players.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_animation.h"
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/modules.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/serialization/type_registry.h"

namespace Engine {
namespace {

void AdvancePlayers() {
    const float seconds = Time::Delta();
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no viewer, and `Animator::IsCulled` then culls nothing.
    const auto viewer = camera ? std::optional(camera->GetTransform()->Position()) : std::nullopt;

    AnimationPlayers& players = Global<AnimationPlayers>();
    players.Animators.ForEach(
        [&](Animator& each) { FrameLoop::RunLogged("Animator", [&] { each.Advance(seconds, viewer); }); });
    players.ClipAnimations.ForEach(
        [&](ClipAnimation& each) { FrameLoop::RunLogged("ClipAnimation", [&] { each.Advance(seconds); }); });
}

} // namespace

void InstallAnimation() {
    RegisterTypes<AnimationClip, AnimatorController, Animator, ClipAnimation>();
    FrameLoop::Add(FramePhase::Animation, &AdvancePlayers);
}

} // namespace Engine
