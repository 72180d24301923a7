/*
 * Runs the layers of an animator controller and writes the pose they produce to the joints. `Bind`
 * prepares once what the rest relies on: joints, rest pose, layers and parameter values, indexed
 * as the controller numbers them. In each frame `Advance` passes the waiting triggers to the
 * layers and moves them on, and `ShowPose` then builds the pose. Parameters keep their values
 * between frames, while triggers are used up by one `Advance` or dropped on disabling.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_players.h"
#include "engine/animation/animator_layer.h"
#include "engine/core/globals.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldList& fields) {
    fields.Add("controller", m_Controller);
    fields.Add("speed", m_Speed);
    fields.Add("applyRootMotion", m_ApplyRootMotion);
    fields.Add("cullDistance", m_CullDistance);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // `m_Parameters` has no elements until this has run.
    Bind();
    m_Parameters[m_Controller->ParameterIndex(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) {
    Bind();
    return m_Parameters[m_Controller->ParameterIndex(parameter)];
}

void Animator::SetTrigger(std::string_view parameter) {
    const int trigger = m_Controller->ParameterIndex(parameter);
    // A trigger that is set again moves to the back instead of acting twice: 1, 2 and 1 leave 2,
    // 1.
    std::erase(m_Triggers, trigger);
    m_Triggers.push_back(trigger);
}

std::string Animator::CurrentState(int layer) const {
    return layer < std::ssize(m_Layers) ? m_Layers[layer].StateName() : std::string();
}

void Animator::Advance(float seconds, const std::optional<Vector3>& viewer) {
    if (!m_IsBound || !m_Controller)
        return;

    // Taken out before the loop, so that each layer sees the same triggers, and one that is set
    // during it waits for the next frame.
    const std::vector<int> triggers = std::exchange(m_Triggers, {});
    for (AnimatorLayer& layer : m_Layers) {
        layer.Begin(*this, m_Parameters);
        for (const int trigger : triggers)
            layer.Follow(trigger, *this, m_Parameters);
        layer.Follow(AnimatorController::kNone, *this, m_Parameters);
        layer.Advance(seconds * m_Speed, *this);
    }

    // A behaviour or an event receiver may have switched it off.
    if (IsActiveAndEnabled() && !IsCulled(viewer))
        ShowPose();
}

void Animator::OnEnable() {
    for (AnimatorLayer& layer : m_Layers)
        layer.Reset();
    m_HasShownPose = false;
    Global<AnimationPlayers>().Animators.Add(this);
}

void Animator::OnDisable() {
    m_Triggers.clear();
    Global<AnimationPlayers>().Animators.Remove(this);
}

void Animator::Bind() {
    if (m_IsBound)
        return;
    m_Joints.clear();
    for (const std::string& name : m_Controller->Joints())
        m_Joints.push_back(FindJoint(*GetTransform(), name));
    for (const Ref<Transform>& joint : m_Joints)
        m_RestPose.push_back(JointPose::Of(*joint));
    for (const AnimatorController::Layer* layer : m_Controller->Layers())
        m_Layers.emplace_back(*layer);
    m_Parameters.resize(m_Controller->ParameterCount());
    m_IsBound = true;
}

Ref<Object> Animator::FindBehaviour(ObjectFilter accepts) {
    Bind();
    for (const AnimatorLayer& layer : m_Layers) {
        if (const Ref<Object> found = layer.FindBehaviour(accepts))
            return found;
    }
    return nullptr;
}

// Distances are compared squared: a cull distance of 10 culls beyond 100. At 0, the default,
// nothing is culled.
bool Animator::IsCulled(const std::optional<Vector3>& viewer) const {
    // The first pose is always shown, or a figure would lie in the distance as its last use left it.
    return m_HasShownPose && viewer && m_CullDistance > 0 &&
           SqrLength(GetTransform()->Position() - *viewer) > m_CullDistance * m_CullDistance;
}

void Animator::ShowPose() {
    const int root = m_Controller->RootJoint();
    const bool holdsRoot = root != AnimatorController::kNone && !m_ApplyRootMotion;
    // Built anew from the rest pose, so that a joint which no layer moves returns there. Each
    // layer then works on the result of those before it.
    m_Pose = m_RestPose;
    for (AnimatorLayer& layer : m_Layers) {
        // Held before the fade, so that a figure glides back when root motion ends.
        const Vector3 rootPosition = holdsRoot ? m_Pose[root].Position : Vector3(0);
        layer.Sample(m_Pose);
        if (holdsRoot)
            m_Pose[root].Position = rootPosition;
        layer.Fade(m_Pose);
    }

    for (std::size_t i = 0; i < m_Joints.size(); ++i) {
        // An empty reference is skipped but keeps its place, because `m_Joints` and `m_Pose` share
        // their indices.
        if (Transform* joint = m_Joints[i].Get())
            m_Pose[i].ApplyTo(*joint);
    }
    m_HasShownPose = true;
}

} // namespace Engine
