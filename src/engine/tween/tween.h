#pragma once

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Curve;

namespace Detail {
class TweenState;
}

/// The handle of a change over time; tweens.h makes them.
///
/// A tween plays by itself from the next tween phase on, on game time, with Ease::OutQuad. It ends when it completes,
/// is killed, or its target is destroyed; its getter, setter and callbacks may therefore capture the target. Handles
/// can be copied or dropped freely, and every operation on an empty or ended one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Receives the eased progress: 0 at the start, 1 at the end.
    using Writer = std::function<void(float)>;

    Tween() = default;
    /// `begin` is called once, after the delay: that is the moment to read the value to start from.
    Tween(const Ref<Object>& target, float duration, std::function<Writer()> begin);

    /// True until it has ended.
    explicit operator bool() const;
    /// The seconds played of the current loop, not counting the delay.
    float Elapsed() const;

    /// A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays, each time from the same start; kForever for no end.
    Tween SetLoops(int count) const;
    /// Makes it ignore the engine's time scale.
    Tween SetUnscaledTime() const;
    /// Its own speed, on top of the engine's.
    Tween SetTimeScale(float scale) const;

    /// Each of these adds to the earlier callbacks of its kind.
    Tween OnComplete(Action callback) const;
    /// Follows every kind of end, after OnComplete. The target may be gone by then.
    Tween OnKill(Action callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it is, without OnComplete.
    void Kill() const;
    /// Jumps to the end, as if the time had passed; an endless one to the end of its loop.
    void Complete() const;

private:
    friend class Sequence;

    template <class T>
    Tween Set(T Detail::TweenState::* setting, T value) const;

    std::shared_ptr<Detail::TweenState> m_State;
};

/// Tweens, pauses and callbacks on one timeline. A tween that is put into a sequence runs on the sequence's time and
/// ends with it; give it its delay and loops first.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Ref<Object>& target);

    /// Starts the tween after everything so far.
    Sequence Append(const Tween& tween) const;
    /// Starts the tween together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

/// Kills every tween and sequence that was made for this target, except those inside a sequence.
void KillTweens(const Ref<Object>& target);

} // namespace Engine
