#pragma once

#include "engine/animation/clip_animation.h"
#include "engine/core/event.h"

#include <vector>

namespace Orvalis::Framework::Animation {

/// Plays one of a list of clips, when it is enabled or on request, and pauses along with its object.
///
/// Each clip gets a new ClipAnimation. With the default wrap mode, that component is removed again when the clip ends,
/// and the completion is raised; any other mode, Once among them, leaves the clip to its ClipAnimation. A clip's own
/// events are replaced by a start and an end marker.
class AnimationBasic final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    /// In both, a Once mode acts only the first time, until ResetOnceSetttings.
    enum class AutoPlayIndex { Random, RandomOnce, Index, IndexOnce, None };
    enum class StartTime { Random, RandomOnce, FromStart, FromStartOnce };

    void Fields(Engine::FieldList& fields) override;

    /// The clip starts with the next update. Unless forced, the present clip only has its start time applied again.
    void PlayAnimation(const Engine::Ref<Engine::AnimationClip>& clip, bool forcePlay);
    /// Ignores an index outside the list.
    void PlayOnIndex(int index, bool forcePlay);
    void PlayOnIndex() { PlayOnIndex(StartIndex, false); }
    void PlayOnIndexForce() { PlayOnIndex(StartIndex, true); }
    /// Plays what _AutoPlayIntex asks for.
    void PlayOnIndexByType();

    /// Moves the clip to the moment on which it ends: its first frame with OnComepleteAnimationDefault, else its last.
    /// The marker there then removes the component, once the clip plays on; a new clip is not stopped.
    void StopCurrentAnimation();
    void PauseCurrentAnimation();
    void ContinueCurrentAnimation();
    /// Moves the present clip to where _StartTimeMode asks.
    void SetStartTime();
    void ResetOnceSetttings();
    /// Puts all clips on a plain ClipAnimation that plays the first, for looking at them.
    void DebugAnimation();

    /// The receivers of the clip's markers.
    void StartAnimation();
    void EndAnimation();
    void ReceiveAnimationEvent(const Engine::AnimationEvent& event) override;

    Engine::Event<Engine::Ref<AnimationBasic>> SIGNAL_ANIMATION_COMPLETED;

    std::vector<Engine::Ref<Engine::AnimationClip>> Animations;
    /// A clip of the default wrap mode ends on its first frame instead of its last.
    bool OnComepleteAnimationDefault = false;
    Engine::WrapMode _WrapMode = Engine::WrapMode::Default;
    AutoPlayIndex _AutoPlayIntex = AutoPlayIndex::None;
    int StartIndex = 0;
    StartTime _StartTimeMode = StartTime::FromStartOnce;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { PauseCurrentAnimation(); }
    void OnDestroy() override;

    /// Only then does the end of a clip remove the component and raise the completion.
    bool HasDefaultWrapMode() const { return _WrapMode == Engine::WrapMode::Default; }
    /// The state of the default clip; false without a component or a clip.
    Engine::Ref<Engine::ClipState> State() const;
    /// Shows exactly that moment in the next animation phase, with its events.
    void PlayFrom(float time);
    void RemoveAnimation();

    Engine::Ref<Engine::ClipAnimation> m_Animation;
    /// Waits for the next update.
    Engine::Ref<Engine::AnimationClip> m_setDelayAnimationClip;
    bool m_SetStartTimeDelayed = false;
    /// The next start marker removes the component.
    bool m_DestoryLast = false;
    bool m_Stop = false;
    float m_lastNormalizeTime = 0;

    /// Which Once modes have been used.
    bool m_OnceIndex = false;
    bool m_OnceRandomIndex = false;
    bool m_OnceFromStart = false;
    bool m_OnceRandomOnce = false;
};

} // namespace Orvalis::Framework::Animation
