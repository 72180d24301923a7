/*
 * Finds the renderer on first need and then animates its colour or alpha through tweens that read
 * and write the wrapper.
 */
#include "framework/visuals/renderers/mono_graphic.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals {

void MonoGraphic::SetupWraper() {
    if (m_wrapper.IsEmpty())
        m_wrapper.SetGameObject(GetGameObject());
}

// The tween uses `m_wrapper` directly, so it does not look for a renderer as `color()` does.
void MonoGraphic::DOColor(const Color& value, float animationTime) {
    Tweens::To(
        this, [this] { return m_wrapper.GetColor(); }, [this](const Color& step) { m_wrapper.SetColor(step); }, value,
        animationTime);
}

void MonoGraphic::DOFade(float value, float animationTime) {
    Tweens::To(
        this, [this] { return m_wrapper.GetAlpha(); }, [this](float step) { m_wrapper.SetAlpha(step); }, value,
        animationTime);
}

RendererWrapper& MonoGraphic::Wrapper() {
    SetupWraper();
    return m_wrapper;
}

} // namespace Orvalis::Framework::Visuals
