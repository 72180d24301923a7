#pragma once

#include "engine/core/object.h"

namespace Engine {

class Animator;

/// Code attached to a state of an AnimatorController. Every Animator has its own copy, made from the stored fields.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) {}
    /// Once a frame while the state is its layer's current one. The time is in lengths of the state's clip, and counts
    /// on past the clip's end.
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}
    /// When a transition leaves the state; not when the animator is switched off.
    virtual void OnStateExit(Animator&) {}
};

} // namespace Engine
