/*
 * Turns a tween's end into a task by letting its callbacks clear a flag that the task polls.
 */
#include "framework/core/extensions/tween_extensions.h"

#include "engine/core/waits.h"

#include <memory>

using namespace Engine;

namespace TweenExtensions {

Task<> WaitForCompleteTask(Tween t) {
    if (!t)
        co_return;
    const auto wait = std::make_shared<WaitForCommandAction>();
    const Action setDone{wait.get(), &WaitForCommandAction::SetDone};
    // A killed tween must release the wait too, or the awaiting task would hang.
    t.OnComplete(setDone).OnKill(setDone);
    co_await WaitWhile([wait] { return wait->KeepWaiting(); });
}

Task<> PlayAndWaitForCompleteTask(Tween t) {
    t.Play();
    return WaitForCompleteTask(t);
}

} // namespace TweenExtensions
