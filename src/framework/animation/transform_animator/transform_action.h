#pragma once

#include "engine/math/math.h"
#include "framework/animation/time_controler/basic_t.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Orvalis::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate;

/// Something that a transform animator does at one of its events. It acts on the animator's own object, not its target.
class TransformAction final : public Engine::Object {
public:
    /// Start is the start of each loop, End the end of the last.
    enum class Events { Enable, StartDelayFirstTime, Start, End, OnPlay };
    enum class Targets { Position, Rotation, Scale };
    enum class ActionTypes {
        Position,
        Rotation,
        Scale,
        Renderer,
        RendererWithChildrens,
        ResetTimer,
        ResetAllTimersChildren,
        Play,
        Stop,
    };
    using TimerEvent = TimeControler::BasicT::ActionTypes;

    void Fields(Engine::FieldList& fields) override;

    /// Subscribes to the animator's event.
    void RegisterAnimator(const Engine::Ref<TransformAnimatorUltimate>& animator);

    void ProcessActionIfPossible();
    void ProcessActionIfPossible(TimerEvent type);
    bool CanProcessCall(TimerEvent type) const;
    /// Whether the animator's part that Target names is on.
    bool IsSettingActivated() const;

    /// Does nothing when it is set off by its own effect, as by restarting its own animator.
    void ProcessAction();
    void EnableRenderer(bool enable) const;
    void EnableAllRenderers(bool enable) const;

    template <class... Args>
    static bool IsActionRegistred(const Engine::Event<Args...>& source, const Engine::Delegate<Args...>& callBack) {
        return source.Contains(callBack);
    }

    Events Event = Events::Enable;
    /// The part that must be on, and whose own controller is heard as well as the shared one.
    Targets Target = Targets::Position;
    ActionTypes ActionType = ActionTypes::ResetTimer;

    // Each of these serves the action type of its name.
    Engine::Vector2 Position{0};
    float Rotation = 0;
    Engine::Vector2 Scale{0};
    std::vector<Engine::Ref<TransformAnimatorUltimate>> AnimatorToReset;
    std::vector<Engine::Ref<TransformAnimatorUltimate>> AnimatorsPlay;
    std::vector<Engine::Ref<TransformAnimatorUltimate>> AnimatorsStop;
    /// For ResetAllTimersChildren.
    Engine::Ref<Engine::GameObject> AnimatorsToReset;
    /// For the two renderer actions.
    bool Active = true;

private:
    void Apply() const;

    Engine::Ref<TransformAnimatorUltimate> m_Animator;
    bool m_IsProcessing = false;
};

} // namespace Orvalis::Framework::Animation::TransformAnimator
