/*
 * Wraps a shared TweenState in handles that can be copied. Making a tween also adds its state to
 * the global TweenList, which advances it from then on, while the setters write into the state and
 * return the handle for chaining. A Sequence is a tween without a writer whose state collects
 * other tweens as steps.
 */
#include "engine/tween/tween.h"

#include "engine/core/globals.h"
#include "engine/tween/tween_list.h"
#include "engine/tween/tween_state.h"

namespace Engine {

using Detail::TweenList;
using Detail::TweenState;

Tween::Tween(const Ref<Object>& target, float duration, std::function<Writer()> begin)
    : m_State(std::make_shared<TweenState>(target, duration, std::move(begin))) {
    // Tested before Add, so that a refused tween never gets into the list.
    if (!target)
        throw DeadReference("A tween needs a live target");
    Global<TweenList>().Add(m_State);
}

Tween::operator bool() const {
    return m_State && m_State->IsAlive();
}

float Tween::Elapsed() const {
    return m_State ? m_State->Elapsed() : 0;
}

Tween Tween::SetEase(Ease ease) const {
    return Set(&TweenState::Easing, ease);
}

Tween Tween::SetEase(const Curve& curve) const {
    return Set(&TweenState::EasingCurve, curve);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(&TweenState::Delay, std::max(0.0f, seconds));
}

Tween Tween::SetLoops(int count) const {
    // kForever is -1, so it must be let through before the clamp, which would turn it into 1.
    // Counts such as 0 or -5 play once.
    return Set(&TweenState::Loops, count == kForever ? kForever : std::max(1, count));
}

Tween Tween::SetUnscaledTime() const {
    return Set(&TweenState::IsUnscaled, true);
}

Tween Tween::SetTimeScale(float scale) const {
    return Set(&TweenState::TimeScale, std::max(0.0f, scale));
}

Tween Tween::OnComplete(Action callback) const {
    // Tests for a live tween, not just a state: Kill has already emptied the callbacks of an ended
    // one, so a callback added now would never be raised.
    if (*this)
        m_State->Completed.Add(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (*this)
        m_State->Killed.Add(std::move(callback));
    return *this;
}

void Tween::Pause() const {
    Set(&TweenState::IsPaused, true);
}

void Tween::Play() const {
    Set(&TweenState::IsPaused, false);
}

void Tween::Kill() const {
    // A callback may overwrite this very handle.
    if (const auto state = m_State)
        state->Kill();
}

void Tween::Complete() const {
    if (const auto state = m_State)
        state->Complete();
}

template <class T>
Tween Tween::Set(T TweenState::* setting, T value) const {
    if (m_State)
        (*m_State).*setting = std::move(value);
    return *this;
}

// The duration starts at 0 and grows with each step that is added.
Sequence::Sequence(const Ref<Object>& target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (*this && tween)
        m_State->Append(tween.m_State);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (*this && tween)
        m_State->Join(tween.m_State);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The pause is a tween that writes nothing; its duration alone pushes back whatever is
    // appended next. Like every new tween it enters the global list first, and leaves it once it
    // is marked as a step.
    return *this ? Append(Tween(m_State->Target(), seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    // A step of no length completes as soon as the sequence reaches its start, and that raises the
    // callback.
    return *this ? Append(Tween(m_State->Target(), 0, nullptr).OnComplete(std::move(callback))) : *this;
}

void KillTweens(const Ref<Object>& target) {
    Global<TweenList>().Kill(target);
}

} // namespace Engine
