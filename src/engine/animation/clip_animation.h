#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A clip's place and pace in one ClipAnimation.
class ClipState final : public Object {
public:
    explicit ClipState(Ref<AnimationClip> clip) : m_Clip(std::move(clip)) {}

    const Ref<AnimationClip>& Clip() const { return m_Clip; }
    float Length() const { return m_Clip->Length(); }

    /// The time played, which counts on through the loops: in seconds, and in lengths of the clip.
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float NormalizedTime() const { return m_Time / Length(); }
    void SetNormalizedTime(float lengths) { m_Time = lengths * Length(); }

    /// Not negative.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(0.0f, speed); }

private:
    Ref<AnimationClip> m_Clip;
    float m_Time = 0;
    float m_Speed = 1;
};

/// Holds clips by name and plays one at a time on the objects below it, without fades, by the clip's wrap mode.
/// An event receiver may restart, stop or destroy it.
class ClipAnimation final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    /// The default clip.
    const Ref<AnimationClip>& Clip() const { return m_Clip; }
    void SetClip(Ref<AnimationClip> clip) { m_Clip = std::move(clip); }
    /// Whether the default clip starts by itself with the component's first frame.
    void SetPlayAutomatically(bool plays) { m_PlayAutomatically = plays; }

    /// Adds the clip under its own name, in place of another of that name.
    void AddClip(const Ref<AnimationClip>& clip);
    void RemoveClip(const Ref<AnimationClip>& clip);
    /// False if there is no such clip.
    Ref<ClipState> State(const std::string& clipName) const;

    /// Plays the clip on from its state's time, and stops any other. False if there is no such clip.
    bool Play(const std::string& clipName);
    /// The same for the default clip, which need not have been added.
    bool Play();
    /// Rewinds the clip that is playing, and leaves the pose as it is.
    void Stop();
    bool IsPlaying() const { return IsActiveAndEnabled() && m_Playing; }

    /// Shows the pose of the clip that is playing now, rather than in the next animation phase.
    void Sample();

    /// The animation phase calls this.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Ref<AnimationClip> m_Clip;
    std::vector<Ref<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = true;
    /// The default clip starts over each time the component is enabled, as an entrance needs.
    bool m_RestartOnEnable = false;

    std::vector<std::shared_ptr<ClipState>> m_States;
    Ref<ClipState> m_Playing;
    bool m_HasJustBegun = false;
    /// One for each track of the clip that is playing.
    std::vector<Ref<Transform>> m_Joints;
};

} // namespace Engine
