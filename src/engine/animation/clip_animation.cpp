/*
 * Plays single clips on a hierarchy of transforms, with one ClipState per name holding the time
 * and speed. Play binds the clip's tracks to joints, after which Advance moves the time, shows the
 * pose through Sample and sends the events passed. m_Joints runs parallel to the tracks of the
 * playing clip, so the two change together in Play.
 */
#include "engine/animation/clip_animation.h"

#include "engine/animation/animation_players.h"
#include "engine/core/globals.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {

void ClipAnimation::Fields(FieldList& fields) {
    fields.Add("clip", m_Clip);
    fields.Add("clips", m_Clips);
    fields.Add("playAutomatically", m_PlayAutomatically);
    fields.Add("restartOnEnable", m_RestartOnEnable);
}

void ClipAnimation::OnAfterDeserialize() {
    for (const Ref<AnimationClip>& clip : m_Clips)
        AddClip(clip);
    // Added last, so that the default clip wins over a listed one of the same name.
    if (m_Clip)
        AddClip(m_Clip);
}

void ClipAnimation::AddClip(const Ref<AnimationClip>& clip) {
    // Adding the same clip again keeps its state, and with it the time and speed.
    if (const auto present = State(clip->Name()); present && present->Clip() == clip)
        return;
    RemoveClip(clip);
    m_States.emplace_back(std::make_shared<ClipState>(clip))->SetName(clip->Name());
}

void ClipAnimation::RemoveClip(const Ref<AnimationClip>& clip) {
    std::erase_if(m_States, [&](const auto& state) { return state->Name() == clip->Name(); });
}

Ref<ClipState> ClipAnimation::State(const std::string& clipName) const {
    const auto found = std::ranges::find(m_States, clipName, &ClipState::Name);
    return found == m_States.end() ? nullptr : *found;
}

bool ClipAnimation::Play(const std::string& clipName) {
    const Ref<ClipState> state = State(clipName);
    if (!state)
        return false;
    // A clip that is already playing goes on undisturbed; to start it over, call Stop first.
    if (state == m_Playing)
        return true;

    // Stopping comes before the search for joints, which throws if one is missing. In that case
    // nothing is left playing with a half-filled list.
    Stop();
    m_Joints.clear();
    for (const AnimationClip::Track& track : state->Clip()->Tracks())
        m_Joints.push_back(FindJoint(*GetTransform(), track.Joint));
    m_Playing = state;
    m_HasJustBegun = true;
    return true;
}

bool ClipAnimation::Play() {
    if (!m_Clip)
        return false;
    AddClip(m_Clip);
    return Play(m_Clip->Name());
}

void ClipAnimation::Stop() {
    if (const auto playing = std::exchange(m_Playing, nullptr))
        playing->SetTime(0);
}

void ClipAnimation::Sample() {
    if (!m_Playing)
        return;
    const AnimationClip& clip = *m_Playing->Clip();
    const AnimationClip::Cursor cursor = clip.CursorAt(m_Playing->Time());
    for (std::size_t i = 0; i < m_Joints.size(); ++i) {
        // A joint that no longer exists is skipped, while the others keep their track's index.
        if (Transform* joint = m_Joints[i].Get()) {
            JointPose pose = JointPose::Of(*joint);
            AnimationClip::Sample(clip.Tracks()[i], cursor, false, pose);
            pose.ApplyTo(*joint);
        }
    }
}

void ClipAnimation::Advance(float seconds) {
    if (!m_Playing)
        return;
    // The first frame shows the pose to start from, and moves on just enough to pass the events that lie there.
    const float from = m_Playing->Time();
    const bool isFirstFrame = std::exchange(m_HasJustBegun, false);
    const float to = isFirstFrame ? std::nextafter(from, from + 1) : from + seconds * m_Playing->Speed();
    m_Playing->SetTime(to);
    // The pose is applied before a possible Stop, so the figure keeps the clip's last pose
    // although its time is rewound.
    Sample();

    const AnimationClip& clip = *m_Playing->Clip();
    if (to > clip.Length() && !clip.Repeats() && clip.GetWrapMode() != WrapMode::Hold)
        Stop();
    // The events go last because a receiver may play another clip, which a later Stop would cut
    // off, or destroy this component, after which no member may be touched.
    clip.SendEvents(from, to, *this);
}

void ClipAnimation::OnEnable() {
    Global<AnimationPlayers>().ClipAnimations.Add(this);
    if (m_RestartOnEnable) {
        // Play would leave a running clip where it is, hence the Stop. Sample then shows the first
        // pose without waiting for the animation phase.
        Stop();
        Play();
        Sample();
    }
}

void ClipAnimation::Start() {
    if (m_PlayAutomatically && !m_Playing)
        Play();
}

void ClipAnimation::OnDisable() {
    Global<AnimationPlayers>().ClipAnimations.Remove(this);
}

} // namespace Engine
