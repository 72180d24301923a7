/*
 * Animates the bar with a tween that passes each value through SetFillAmount, which clamps it, and
 * then gives onSetValue the tween's own value; the returned task waits for the tween to complete.
 */
#include "game/gui/widgets/progress_bar_widget.h"

#include "engine/tween/tweens.h"
#include "framework/core/extensions/tween_extensions.h"

using namespace Engine;

namespace Quenwick::Gui {

Task<> ProgressBarWidget::AnimateFill(float newValue, float time, Delegate<float> onSetValue) {
    const auto write = [this, onSetValue](float value) {
        SetFillAmount(value);
        onSetValue(value);
    };
    return TweenExtensions::WaitForCompleteTask(
        Tweens::FromTo(this, FillAmount(), newValue, time, write).SetUnscaledTime());
}

} // namespace Quenwick::Gui
