/*
 * Fades canvas groups with awaitable tweens and manages the click listeners of buttons. The fade
 * with a start value sets it and then awaits the other fade, which builds the tween.
 */
#include "framework/core/extensions/ui_extensions.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/tween_extensions.h"

#include <utility>

using namespace Engine;

namespace UIExtensions {

// The group is taken by value, since a coroutine may outlive the reference its caller passed.
Task<> FadeInAlpha_Task(Ref<CanvasGroup> group, float time, float startAlpha, float endAlpha) {
    group->SetAlpha(startAlpha);
    co_await FadeOutAlpha_Task(group, time, endAlpha);
}

Task<> FadeOutAlpha_Task(Ref<CanvasGroup> group, float time, float endAlpha) {
    const Tween fade = Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, time);
    co_await TweenExtensions::PlayAndWaitForCompleteTask(fade.SetEase(Ease::OutExpo).SetUnscaledTime());
}

void AddListener(const Ref<Button>& button, Action action) {
    button->OnClick.Add(std::move(action));
}

void RemoveListener(const Ref<Button>& button, const Action& action) {
    button->OnClick.Remove(action);
}

void AddClearListener(const Ref<Button>& button, Action action) {
    // Clearing must come first, or the new action would be removed with the old ones.
    button->OnClick.Clear();
    AddListener(button, std::move(action));
}

} // namespace UIExtensions
