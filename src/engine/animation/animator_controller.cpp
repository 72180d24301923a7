/*
 * Resolves a controller's description, which goes by names, into indices and pointers, so that
 * playing it needs no search by name. After the fields are loaded, `OnAfterDeserialize` links the
 * base layer and then the overlays. Joints from all layers go into one list, so that a joint's
 * index means the same in each. An unknown state or parameter, or a motion without a clip, throws
 * during linking. Linking appends to its lists, so it must run only once for a controller.
 */
#include "engine/animation/animator_controller.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// The index is the state's place in `StatesByName`, which is also the order in which `Link` fills
// `States`.
int StateIndex(const AnimatorController::Layer& layer, const std::string& name) {
    const auto found = layer.StatesByName.find(name);
    if (found == layer.StatesByName.end())
        throw std::runtime_error(fmt::format("There is no state \"{}\"", name));
    return static_cast<int>(std::distance(layer.StatesByName.begin(), found));
}

/// Appends the item unless it is there, and gives its index.
template <class T>
int AddOnce(std::vector<T>& items, const T& item) {
    // A missing item is found at the end, whose offset is the index that it gets when appended:
    // adding c to a, b gives 2.
    const auto index = std::ranges::find(items, item) - items.begin();
    if (index == std::ssize(items))
        items.push_back(item);
    return static_cast<int>(index);
}

} // namespace

void AnimatorController::Motion::Fields(FieldList& fields) {
    fields.Add("clip", Clip);
    fields.Add("mirror", Mirror);
    fields.Add("value", Value);
}

void AnimatorController::State::Fields(FieldList& fields) {
    fields.Add("motions", Motions);
    fields.Add("variantBy", VariantBy);
    fields.Add("speed", Speed);
    fields.Add("randomStart", RandomStart);
    fields.Add("behaviours", Behaviours);
}

void AnimatorController::Transition::Fields(FieldList& fields) {
    fields.Add("from", From);
    fields.Add("to", To);
    fields.Add("trigger", Trigger);
    fields.Add("when", When);
    fields.Add("after", After);
    fields.Add("fade", Fade);
}

void AnimatorController::Layer::Fields(FieldList& fields) {
    fields.Add("start", Start);
    fields.Add("states", StatesByName);
    fields.Add("transitions", Transitions);
}

void AnimatorController::Fields(FieldList& fields) {
    fields.Add("inputs", m_Parameters);
    fields.Add("rootJoint", m_RootJoint);
    // The base layer's keys stand beside the controller's own, whereas each overlay is an item of
    // a list.
    m_Base.Fields(fields);
    fields.Add("overlays", m_Overlays);
}

void AnimatorController::OnAfterDeserialize() {
    // Added before any clip's joints, so a named root has index 0, even if no clip moves it.
    if (!m_RootJoint.empty())
        m_RootJointIndex = AddOnce(m_Joints, m_RootJoint);
    Link(m_Base);
    for (Layer& layer : m_Overlays)
        Link(layer);
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name);
    if (found == m_Parameters.end())
        throw std::invalid_argument(fmt::format("The animator \"{}\" has no parameter \"{}\"", Name(), name));
    return static_cast<int>(found - m_Parameters.begin());
}

void AnimatorController::Link(Layer& layer) {
    layer.StartState = StateIndex(layer, layer.Start);
    for (auto& [name, state] : layer.StatesByName) {
        state.Name = name;
        if (!state.VariantBy.empty())
            state.VariantParameter = ParameterIndex(state.VariantBy);
        for (Motion& motion : state.Motions)
            Link(motion, layer);
        layer.States.push_back(&state);
    }
    // Comes after the states, since a transition sizes its `LeavesState` by `layer.States`.
    for (Transition& transition : layer.Transitions)
        Link(transition, layer);
    // An address within `m_Base` or `m_Overlays`, so the overlays must not be resized once they
    // are linked.
    m_Layers.push_back(&layer);
}

void AnimatorController::Link(Motion& motion, Layer& layer) {
    if (!motion.Clip)
        throw std::runtime_error("A motion needs a clip");
    for (const AnimationClip::Track& track : motion.Clip->Tracks()) {
        const int joint = AddOnce(m_Joints, motion.Mirror ? TwinJoint(track.Joint) : track.Joint);
        // Entry by entry this matches the clip's tracks, whereas the layer's list holds a joint
        // once, however many motions move it.
        motion.Joints.push_back(joint);
        AddOnce(layer.Joints, joint);
    }
}

void AnimatorController::Link(Transition& transition, const Layer& layer) const {
    transition.Destination = StateIndex(layer, transition.To);
    // An empty `From` means any state, so all start as true. Otherwise all start as false and the
    // named ones are switched on: leaving only the second of three gives false, true, false.
    transition.LeavesState.assign(layer.States.size(), transition.From.empty());
    for (const std::string& from : transition.From)
        transition.LeavesState[StateIndex(layer, from)] = true;

    // With a trigger, a transition from any state may also lead back into its own destination,
    // since it acts only when the trigger is set.
    if (!transition.Trigger.empty())
        transition.TriggerParameter = ParameterIndex(transition.Trigger);
    else if (transition.From.empty())
        transition.LeavesState[transition.Destination] = false; // It would restart the state in every frame.
    for (const auto& [parameter, value] : transition.When)
        transition.Conditions.emplace_back(ParameterIndex(parameter), value);
}

} // namespace Engine
