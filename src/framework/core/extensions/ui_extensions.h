#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace UIExtensions {

/// Both fades take `time` seconds whatever the time scale. The first shows `startAlpha` at once.
Engine::Task<> FadeInAlpha_Task(Engine::Ref<Engine::CanvasGroup> group, float time, float startAlpha, float endAlpha);
Engine::Task<> FadeOutAlpha_Task(Engine::Ref<Engine::CanvasGroup> group, float time, float endAlpha);

void AddListener(const Engine::Ref<Engine::Button>& button, Engine::Action action);
void RemoveListener(const Engine::Ref<Engine::Button>& button, const Engine::Action& action);

/// Makes the action the button's only listener.
void AddClearListener(const Engine::Ref<Engine::Button>& button, Engine::Action action);

/// The same for a coroutine of the target, which each click starts and nobody awaits.
template <class Target, class Class>
void AddClearListener(const Engine::Ref<Engine::Button>& button, Target* target, Engine::Task<> (Class::*action)()) {
    AddClearListener(button, {target, [target, action] { (target->*action)().Forget(); }});
}

} // namespace UIExtensions
