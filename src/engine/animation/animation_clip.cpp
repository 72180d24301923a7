/*
 * Turns the key poses of a clip into evenly spaced frames for each joint on loading, and plays
 * them back by index. Loading sorts the events, gathers the poses, with mirrored copies if the
 * clip alternates, and bakes a track per joint. In playback, `CursorAt` maps the time played to a
 * frame and a share, and `Sample` blends the two frames around it. `SendEvents` works on time that
 * is not wrapped, so that it can tell one pass of a repeating clip from the next.
 */
#include "engine/animation/animation_clip.h"

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kLongestClip = 600;

/// A reflection in x moves things to the other side, and reverses their turns about y and z.
const Vector3 kMirroredPosition{-1, 1, 1};
const Vector3 kMirroredAngles{1, -1, -1};

/// Repeats the keys before and after themselves, so that the curve passes smoothly from one loop to the next.
std::vector<Vector2> WithNeighbourLoops(const std::vector<Vector2>& keys, float length) {
    // The shifts rise, so rising keys stay in order: 0.2 and 0.8 in a clip of length 1 become
    // -0.8, -0.2, 0.2, 0.8, 1.2 and 1.8.
    std::vector<Vector2> repeated;
    for (const float shift : {-length, 0.0f, length}) {
        for (const Vector2& key : keys)
            repeated.emplace_back(key.x + shift, key.y);
    }
    return repeated;
}

} // namespace

void AnimationClip::KeyPose::Fields(FieldList& fields) {
    fields.Add("time", Time);
    fields.Add("move", Position);
    fields.Add("turn", Rotation);
    fields.Add("scale", Scale);
}

// Each value moves to the joint's twin as well as being reflected. Scales keep their values, and
// the time is left for `AllPoses` to shift.
AnimationClip::KeyPose AnimationClip::KeyPose::Mirrored() const {
    const auto mirror = [](const Channel& channel, const Vector3& signs) {
        Channel mirrored;
        for (const auto& [joint, value] : channel)
            mirrored[TwinJoint(joint)] = value * signs;
        return mirrored;
    };
    return {Time, mirror(Position, kMirroredPosition), mirror(Rotation, kMirroredAngles), mirror(Scale, Vector3(1))};
}

void AnimationClip::Fields(FieldList& fields) {
    fields.Add("length", m_Length);
    fields.Add("wrap", m_WrapMode);
    fields.Add("alternate", m_Alternates);
    fields.Add("poses", m_Poses);
    fields.Add("events", m_Events);
}

void AnimationClip::OnAfterDeserialize() {
    if (m_Length <= 0 || m_Length > kLongestClip)
        throw std::runtime_error("A clip's length must be above 0 and at most ten minutes");
    // Rounded up, so that even the shortest clip has one step to blend over: 0.01 s gives 1 and
    // 0.5 s gives 30. It must be set before `Bake`, which makes one frame more than this.
    m_LastFrame = CeilToInt(m_Length * kFramesPerSecond);
    SetEvents(m_Events);

    const std::vector<KeyPose> poses = AllPoses();
    std::set<std::string> joints;
    for (const KeyPose& pose : poses) {
        for (const Channel* channel : {&pose.Position, &pose.Rotation, &pose.Scale}) {
            for (const auto& [joint, value] : *channel)
                joints.insert(joint);
        }
    }

    m_Tracks.clear();
    for (const std::string& joint : joints) {
        Track& track = m_Tracks.emplace_back();
        track.Joint = joint;
        track.Positions = Bake(poses, &KeyPose::Position, joint);
        track.Scales = Bake(poses, &KeyPose::Scale, joint);
        // The curves run through the written angles and become quaternions only frame by frame, so
        // a turn of more than half a circle between two poses is not cut short.
        for (const Vector3& angles : Bake(poses, &KeyPose::Rotation, joint))
            track.Rotations.push_back(FromEuler(angles));
    }
}

// Taken by value, since loading passes `m_Events` itself, which is cleared here. `upper_bound`
// places an event after those of equal time, so that they keep the order given.
void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    m_Events.clear();
    for (AnimationEvent& event : events)
        m_Events.insert(std::ranges::upper_bound(m_Events, event.Time, {}, &AnimationEvent::Time), std::move(event));
}

// With a length of 1 and 60 steps, time 1.25 gives frame 15 when looping, frame 45 in ping-pong,
// and the clip's end in the other modes.
AnimationClip::Cursor AnimationClip::CursorAt(float time) const {
    float share = time / m_Length;
    if (m_WrapMode == WrapMode::Loop)
        share = Repeat(share, 1);
    else if (m_WrapMode == WrapMode::PingPong)
        share = PingPong(share, 1);

    const float frames = Clamp01(share) * m_LastFrame;
    // At the very end `frames` equals `m_LastFrame`. The cap then gives the frame before it with a
    // share of 1, so that `frame + 1` in `Sample` stays within the track.
    const int frame = std::min(static_cast<int>(frames), m_LastFrame - 1);
    return {frame, frames - frame};
}

// A channel without frames leaves the pose's value as it was. Only values are reflected here;
// which joint the pose belongs to is the caller's concern.
void AnimationClip::Sample(const Track& track, Cursor cursor, bool mirrored, JointPose& pose) {
    const auto [frame, share] = cursor;
    if (!track.Positions.empty()) {
        const Vector3 position = LerpUnclamped(track.Positions[frame], track.Positions[frame + 1], share);
        pose.Position = mirrored ? position * kMirroredPosition : position;
    }
    if (!track.Rotations.empty()) {
        const Quaternion turn = Blend(track.Rotations[frame], track.Rotations[frame + 1], share);
        pose.Rotation = mirrored ? Quaternion(turn.w, turn.x, -turn.y, -turn.z) : turn;
    }
    if (!track.Scales.empty())
        pose.Scale = LerpUnclamped(track.Scales[frame], track.Scales[frame + 1], share);
}

void AnimationClip::SendEvents(float from, float to, const Component& player) const {
    if (m_Events.empty())
        return;
    // Collected first, since a receiver may replace the clip's events.
    for (const AnimationEvent& event : EventsBetween(from, to)) {
        // Asked again before each event, since the receiver of the last one may have destroyed the
        // player.
        if (player.IsDestroyed())
            return;
        for (const auto& receiver : player.GetComponents<IAnimationEventReceiver>()) {
            if (receiver)
                receiver->ReceiveAnimationEvent(event);
        }
    }
}

std::vector<AnimationEvent> AnimationClip::EventsBetween(float from, float to) const {
    // The pass before `from` may end exactly there.
    const int firstPass = Repeats() ? std::max(0, FloorToInt(from / m_Length) - 1) : 0;
    const int lastPass = Repeats() ? FloorToInt(to / m_Length) : 0;

    std::vector<AnimationEvent> due;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const bool isBackwards = m_WrapMode == WrapMode::PingPong && pass % 2 == 1;
        for (std::size_t i = 0; i < m_Events.size(); ++i) {
            const AnimationEvent& event = m_Events[isBackwards ? m_Events.size() - 1 - i : i];
            // A backward pass mirrors the times: in a clip of length 1, an event at 0.25 comes at
            // 1.75 in pass 1. Events at either end are left to the forward passes, which give them
            // at the same moment; otherwise they would be sent twice.
            const bool isAtTurn = event.Time <= 0 || event.Time >= m_Length;
            const float time = pass * m_Length + (isBackwards ? m_Length - event.Time : event.Time);
            if (time >= from && time < to && !(isBackwards && isAtTurn))
                due.push_back(event);
        }
    }
    return due;
}

std::vector<AnimationClip::KeyPose> AnimationClip::AllPoses() const {
    std::vector<KeyPose> poses = m_Poses;
    if (m_Alternates) {
        // Poses at 0 and 0.25 in a clip of length 1 gain mirrored copies at 0.5 and 0.75.
        for (const KeyPose& pose : m_Poses)
            poses.emplace_back(pose.Mirrored()).Time += m_Length / 2;
    }

    // Equal times are refused too. Once the order holds, the first and last poses are the
    // extremes, so checking those two covers the rest.
    const bool isInOrder = std::ranges::adjacent_find(poses, std::greater_equal(), &KeyPose::Time) == poses.end();
    if (!isInOrder || (!poses.empty() && (poses.front().Time < 0 || poses.back().Time > m_Length)))
        throw std::runtime_error(
            "The poses' times must rise, and lie within the clip (its first half if it alternates)");
    return poses;
}

std::vector<Vector3> AnimationClip::Bake(const std::vector<KeyPose>& poses, Channel KeyPose::* channel,
                                         const std::string& joint) const {
    std::vector<Vector3> frames(m_LastFrame + 1);
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        std::vector<Vector2> keys;
        for (const KeyPose& pose : poses) {
            if (const auto found = (pose.*channel).find(joint); found != (pose.*channel).end())
                keys.emplace_back(pose.Time, found->second[axis]);
        }
        if (keys.empty())
            return {};

        // Keys that already span the whole length are not repeated, since the shifted copies would
        // put two keys at the same time: 0 and 1 moved by 1 start at 1 again.
        const bool wrapsAround = m_WrapMode == WrapMode::Loop && keys.back().x - keys.front().x < m_Length;
        const Curve curve = Curve::Through(wrapsAround ? WithNeighbourLoops(keys, m_Length) : keys);
        // The steps divide the length evenly, so they may be a little shorter than a sixtieth of a
        // second, and the last frame falls on the clip's end.
        for (int frame = 0; frame <= m_LastFrame; ++frame)
            frames[frame][axis] = curve.Evaluate(m_Length * frame / m_LastFrame);
    }
    return frames;
}

} // namespace Engine
