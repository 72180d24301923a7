#pragma once

#include "engine/animation/animation_event.h"
#include "engine/animation/joint_pose.h"
#include "engine/core/object.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class Component;

/// What follows a clip's end. Default is Once, which stops; Hold stays on the last pose and counts as playing.
enum class WrapMode { Default, Once, Loop, PingPong, Hold };

/// Motion of named joints, written pose by pose; docs/assets.md has the format.
///
/// Each channel runs smoothly through the poses that name it and never overshoots one. The curves are baked into evenly
/// spaced frames on loading, so that sampling searches nothing.
class AnimationClip final : public Object {
public:
    /// A joint's frames. A channel that the clip leaves alone has none.
    struct Track {
        std::string Joint;
        std::vector<Vector3> Positions;
        std::vector<Quaternion> Rotations;
        std::vector<Vector3> Scales;
    };

    /// A moment of the clip: `Share` of the way from one frame to the next.
    struct Cursor {
        int Frame = 0;
        float Share = 0;
    };

    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    float Length() const { return m_Length; }
    WrapMode GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }
    bool Repeats() const { return m_WrapMode == WrapMode::Loop || m_WrapMode == WrapMode::PingPong; }

    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    void SetEvents(std::vector<AnimationEvent> events);

    const std::vector<Track>& Tracks() const { return m_Tracks; }
    /// `time` is the time played, to which the wrap mode is applied.
    Cursor CursorAt(float time) const;
    /// Writes the channels that the track has, reflected in x if `mirrored`.
    static void Sample(const Track& track, Cursor cursor, bool mirrored, JointPose& pose);

    /// Tells the receivers on the player's object of the events from the time `from` up to, but not including, `to`.
    void SendEvents(float from, float to, const Component& player) const;

private:
    using Channel = std::map<std::string, Vector3>;

    struct KeyPose {
        float Time = 0;
        Channel Position;
        Channel Rotation;
        Channel Scale;

        void Fields(FieldList& fields);
        KeyPose Mirrored() const;
    };

    std::vector<AnimationEvent> EventsBetween(float from, float to) const;
    std::vector<KeyPose> AllPoses() const;
    /// The joint's value at each frame; none if no pose names it.
    std::vector<Vector3> Bake(const std::vector<KeyPose>& poses, Channel KeyPose::* channel,
                              const std::string& joint) const;

    float m_Length = 1;
    WrapMode m_WrapMode = WrapMode::Default;
    bool m_Alternates = false;
    std::vector<KeyPose> m_Poses;
    std::vector<AnimationEvent> m_Events;

    std::vector<Track> m_Tracks;
    int m_LastFrame = 1;
};

} // namespace Engine
