#pragma once

#include "engine/animation/clip_animation.h"
#include "engine/core/waits.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Animation {

/// Awaiting this waits for as long as the animation plays.
class WaitForAnimation {
public:
    void SetAnimation(Engine::Ref<Engine::ClipAnimation> animation) { m_Animation = std::move(animation); }
    bool keepWaiting() const { return m_Animation && m_Animation->IsPlaying(); }

    Engine::Wait operator co_await() const {
        return Engine::WaitWhile([*this] { return keepWaiting(); });
    }

private:
    Engine::Ref<Engine::ClipAnimation> m_Animation;
};

/// Plays clips on its object's ClipAnimation, marks each with a start and an end event, and lets callers await them.
/// Whatever takes a clip does nothing while that component is not active and enabled.
class AnimationHandler final : public Engine::Component {
public:
    using Clip = Engine::Ref<Engine::AnimationClip>;

    void Fields(Engine::FieldList& fields) override;

    /// Also makes it the default clip.
    void AddClip(const Clip& clip);
    void RemoveClip(const Clip& clip);

    /// The clip must have been added.
    void PlayAnimation(const Clip& clip);
    void PlayAnimation(const std::string& clipName);
    /// Both end when the component no longer plays. The first, meant for StartRoutine, takes at least a frame.
    Engine::Task<> PlayAnimation_Routine(Clip clip);
    Engine::Task<> PlayAnimation_Task(Clip clip);

    /// Stops, showing the clip's first frame.
    void ResetToStart(const Clip& clip);

    /// Gives the clip its two marker events, once however often this is called.
    void SetAnimationEvents(const Clip& clip);
    /// The clip's own events and the two markers.
    static std::vector<Engine::AnimationEvent> CreateEvents(const Clip& clip);

    static Engine::Task<> WaitForAnimation(Engine::Ref<Engine::ClipAnimation> animation);

    /// Given to each clip that is played.
    Engine::WrapMode _WrapMode = Engine::WrapMode::Default;

private:
    void Awake() override;
    bool CanAnimate() const { return m_Animation && m_Animation->IsActiveAndEnabled(); }

    Engine::Ref<Engine::ClipAnimation> m_Animation;
    std::map<std::string, std::vector<Engine::AnimationEvent>> m_AnimationEvents;
    Animation::WaitForAnimation m_WaitFor;
};

} // namespace Orvalis::Framework::Animation
