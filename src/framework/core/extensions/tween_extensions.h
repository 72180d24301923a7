#pragma once

#include "engine/core/task.h"
#include "engine/tween/tween.h"

namespace TweenExtensions {

/// A wait that lasts until the first SetDone.
class WaitForCommandAction : public Engine::Object {
public:
    bool KeepWaiting() const { return m_KeepWaiting; }
    void SetDone() { m_KeepWaiting = false; }

private:
    bool m_KeepWaiting = true;
};

/// Ends in the first task phase after the tween has completed or was killed, and so after the tween's own callbacks.
/// For a tween that has already ended it ends at once.
Engine::Task<> WaitForCompleteTask(Engine::Tween t);
Engine::Task<> PlayAndWaitForCompleteTask(Engine::Tween t);

} // namespace TweenExtensions
