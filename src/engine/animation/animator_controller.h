#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A state machine of clips, shared by all Animators that use it; docs/assets.md has the format.
/// Names are turned into indices on loading, so that playing looks nothing up.
class AnimatorController final : public Object {
public:
    /// The index of no parameter and of no joint.
    static constexpr int kNone = -1;

    // In each record, the fields below the gap are worked out from the stored ones above it.

    struct Motion {
        Ref<AnimationClip> Clip;
        bool Mirror = false;
        /// As a variant: the parameter value that it stands for.
        float Value = 0;

        /// The joint that each of the clip's tracks moves.
        std::vector<int> Joints;

        void Fields(FieldList& fields);
    };

    struct State {
        /// None lets the layers below show through.
        std::vector<Motion> Motions;
        std::string VariantBy;
        float Speed = 1;
        /// Starts somewhere in the clip, so that a crowd does not move in step.
        bool RandomStart = false;
        std::vector<std::shared_ptr<StateBehaviour>> Behaviours;

        std::string Name;
        int VariantParameter = kNone;

        void Fields(FieldList& fields);
    };

    struct Transition {
        /// None stands for every state.
        std::vector<std::string> From;
        std::string To;
        std::string Trigger;
        std::map<std::string, bool> When;
        /// The share of the clip that must have played.
        float After = 0;
        float Fade = 0.15f;

        std::vector<bool> LeavesState;
        int Destination = 0;
        int TriggerParameter = kNone;
        std::vector<std::pair<int, bool>> Conditions;

        void Fields(FieldList& fields);
    };

    struct Layer {
        std::string Start;
        std::map<std::string, State> StatesByName;
        std::vector<Transition> Transitions;

        std::vector<const State*> States;
        int StartState = 0;
        /// Every joint that one of its clips moves.
        std::vector<int> Joints;

        void Fields(FieldList& fields);
    };

    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    int ParameterCount() const { return static_cast<int>(m_Parameters.size()); }
    /// Throws for a name that the controller does not declare.
    int ParameterIndex(std::string_view name) const;

    const std::vector<std::string>& Joints() const { return m_Joints; }
    /// The joint whose position carries the whole figure away from its place, or kNone.
    int RootJoint() const { return m_RootJointIndex; }
    /// The base, then the overlays from the bottom up.
    const std::vector<const Layer*>& Layers() const { return m_Layers; }

private:
    void Link(Layer& layer);
    void Link(Motion& motion, Layer& layer);
    void Link(Transition& transition, const Layer& layer) const;

    std::vector<std::string> m_Parameters;
    std::string m_RootJoint;
    Layer m_Base;
    std::vector<Layer> m_Overlays;

    std::vector<const Layer*> m_Layers;
    std::vector<std::string> m_Joints;
    int m_RootJointIndex = kNone;
};

} // namespace Engine
